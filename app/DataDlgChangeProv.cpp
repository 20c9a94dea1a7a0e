#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv()
    : CTaxData_Form(Form::None)
{
    registerField(fld_NewTaxProv, "fld_NewTaxProv");
    registerField(fld_ChgBoth, "fld_ChgBoth");
}

DataDlgChangeProv::~DataDlgChangeProv() = default;

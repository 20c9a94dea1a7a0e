#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv()
    : CTaxData_Form(0)
{
    registerField(fld_NewTaxProv, "fld_NewTaxProv");
    registerField(fld_ChgBoth, "fld_ChgBoth");
}

DataDlgChangeProv::~DataDlgChangeProv() = default;

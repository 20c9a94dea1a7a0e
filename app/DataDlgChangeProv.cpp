#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv()
{
    registerField(fld_NewTaxProv, "fld_NewTaxProv");
    registerField(fld_ChgBoth, "fld_ChgBoth");
}

DataDlgChangeProv::~DataDlgChangeProv() = default;

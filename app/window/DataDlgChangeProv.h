#pragma once

#include "CIntField.h"
#include "CWSBaseData.h"

// The change-jurisdiction wizard's record: the new jurisdiction code (0 while none is chosen) and
// whether a coupled return changes both persons (0 = "Yes (change both)").
class DataDlgChangeProv : public CWSBaseData
{
public:
    DataDlgChangeProv();
    ~DataDlgChangeProv() override;

    CIntField fld_NewTaxProv {this, "fld_NewTaxProv"};
    CIntField fld_ChgBoth {this, "fld_ChgBoth"};
};

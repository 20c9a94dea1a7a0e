#pragma once

#include "CIntField.h"
#include "CTaxData_Form.h"

// The change-jurisdiction wizard's record: the new jurisdiction code and whether a coupled
// return changes both persons (0 = "Yes (change both)").
class DataDlgChangeProv : public CTaxData_Form
{
    Q_OBJECT

public:
    DataDlgChangeProv();
    ~DataDlgChangeProv() override;

    CIntField fld_NewTaxProv {0, 0};
    CIntField fld_ChgBoth {0, 0};
};

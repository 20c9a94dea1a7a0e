#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// T1212: statement of deferred security options benefits.
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1212New();
    ~TaxData_T1212New() override;

    // The form's own calculation is not built yet: every line keeps its value.
    int Calculate01();

    CFloatField fld_1 {0.0, 1};
    CFloatField fld_6521 {true, 0.0, 65210, false, 0, 1, FileVersion::First};
    CFloatField fld_65220 {false, 0.0, 65220, true, 0, 1, FileVersion::First};
};

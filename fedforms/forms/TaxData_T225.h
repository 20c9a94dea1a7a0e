#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// T225: Nova Scotia innovation equity tax credit.
class TaxData_T225 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T225();
    ~TaxData_T225() override;

    // The credit's own calculation is not built yet: every line keeps its value.
    int Calculate01();

    CFloatField fld_62250 {true, 0.0, 62250, false, 0, 1, FileVersion::First};
    CFloatField fld_unused {0.0, 0};
    CFloatField fld_TotalCredit {true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_line2 {0.0, 0};
    CFloatField fld_Claim {0.0, 0};
    CFloatField fld_line4 {0.0, 0};
    CFloatField fld_line5 {0.0, 0};
    CFloatField fld_Unused {true, 0.0, 0, true, 0, 0, FileVersion::First};
    CDateField fld_SignDate {0, 0};

    // Age at the end of the year, set before every calculation; not stored.
    int ageAtYearEnd = 0;
};

#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1297: the Newfoundland and Labrador resort property investment tax credit. The manager sets
// line 5 from NL428 line 79; NL428 line 80 takes the claim.
class TaxData_T1297 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1297();
    ~TaxData_T1297() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_61740 {0.0, 61740};
    CFloatField fld_unused_credit {0.0, 0};
    CFloatField fld_total_credit {0.0, 0};
    CFloatField fld_maxallowable_credit {0.0, 0};
    CFloatField fld_line57_NLtax {0.0, 0};
    CFloatField fld_current_year_claim {0.0, 0};
    CFloatField fld_total_credit_1 {0.0, 0};
    CFloatField fld_current_year_claim_1 {0.0, 0};
    CFloatField fld_unused_credit_available {0.0, 0};
    CFloatField fld_6183 {0.0, 6183};
    CFloatField fld_6184 {0.0, 6184};
    CFloatField fld_6185 {0.0, 6185};
    CFloatField fld_total_credit_applied {0.0, 0};
    CFloatField fld_unused_credit_forward {false, 0.0, 0, true, 0, 0, FileVersion::First};
};

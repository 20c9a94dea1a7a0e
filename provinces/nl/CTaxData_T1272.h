#pragma once

#include "CFloatField.h"
#include "NLInvestmentCreditForm.h"
#include "RegistrationPoint.h"

#include <list>

// T1272: the Newfoundland and Labrador direct equity tax credit. The manager sets line 5 from
// NL428 line 77; NL428 line 78 takes the claim.
class CTaxData_T1272 : public NLInvestmentCreditForm
{
    Q_OBJECT

public:
    CTaxData_T1272();
    ~CTaxData_T1272() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_6177 {this, "fld_6177", FieldOptions().code(6177)};
    RegistrationPoint m_commonLinesHere {[this] {
        registerCommonLines();
    }};
    CFloatField fld_6178 {this, "fld_6178", FieldOptions().code(6178)};
    CFloatField fld_6179 {this, "fld_6179", FieldOptions().code(6179)};
    CFloatField fld_6180 {this, "fld_6180", FieldOptions().code(6180)};
    RegistrationPoint m_totalAppliedHere {[this] {
        registerTotalApplied();
    }};
    CFloatField fld_unused_credit_forward {this, "fld_unused_credit_forward"};
};

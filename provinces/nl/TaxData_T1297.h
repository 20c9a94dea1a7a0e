#pragma once

#include "CFloatField.h"
#include "NLInvestmentCreditForm.h"
#include "RegistrationPoint.h"

#include <list>

// T1297: the Newfoundland and Labrador resort property investment tax credit. The manager sets
// line 5 from NL428 line 79; NL428 line 80 takes the claim.
class TaxData_T1297 : public NLInvestmentCreditForm
{
    Q_OBJECT

public:
    TaxData_T1297();
    ~TaxData_T1297() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_61740 {this, "fld_61740", FieldOptions().code(61740)};
    RegistrationPoint m_commonLinesHere {[this] {
        registerCommonLines();
    }};
    CFloatField fld_6183 {this, "fld_6183", FieldOptions().code(6183)};
    CFloatField fld_6184 {this, "fld_6184", FieldOptions().code(6184)};
    CFloatField fld_6185 {this, "fld_6185", FieldOptions().code(6185)};
    RegistrationPoint m_totalAppliedHere {[this] {
        registerTotalApplied();
    }};
    CFloatField fld_unused_credit_forward {
        this, "fld_unused_credit_forward", FieldOptions().noEntry().calculated()};
};

#include "NLInvestmentCreditForm.h"

#include "NLInvestmentCreditClaim.h"

NLInvestmentCreditForm::NLInvestmentCreditForm(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{ }

NLInvestmentCreditForm::~NLInvestmentCreditForm() = default;

void NLInvestmentCreditForm::setLines(CFloatField &credit,
    CFloatField &carryBack1,
    CFloatField &carryBack2,
    CFloatField &carryBack3,
    CFloatField &carryForward)
{
    m_credit = &credit;
    m_carryBacks[0] = &carryBack1;
    m_carryBacks[1] = &carryBack2;
    m_carryBacks[2] = &carryBack3;
    m_carryForward = &carryForward;
}

void NLInvestmentCreditForm::registerCommonLines()
{
    registerField(fld_unused_credit, "fld_unused_credit");
    registerField(fld_total_credit, "fld_total_credit");
    registerField(fld_maxallowable_credit, "fld_maxallowable_credit");
    registerField(fld_line57_NLtax, "fld_line57_NLtax");
    registerField(fld_current_year_claim, "fld_current_year_claim");
    registerField(fld_total_credit_1, "fld_total_credit_1");
    registerField(fld_current_year_claim_1, "fld_current_year_claim_1");
    registerField(fld_unused_credit_available, "fld_unused_credit_available");
}

void NLInvestmentCreditForm::registerTotalApplied()
{
    registerField(fld_total_credit_applied, "fld_total_credit_applied");
}

int NLInvestmentCreditForm::Calculate01()
{
    NLInvestmentCreditClaim {*m_credit,
        fld_unused_credit,
        fld_total_credit,
        fld_maxallowable_credit,
        fld_line57_NLtax,
        fld_current_year_claim,
        fld_total_credit_1,
        fld_current_year_claim_1,
        fld_unused_credit_available,
        {m_carryBacks[0], m_carryBacks[1], m_carryBacks[2]},
        fld_total_credit_applied,
        *m_carryForward}
        .calculate();
    return 0;
}

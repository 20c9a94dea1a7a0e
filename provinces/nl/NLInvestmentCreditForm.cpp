#include "NLInvestmentCreditForm.h"

#include "NLInvestmentCreditClaim.h"

NLInvestmentCreditForm::NLInvestmentCreditForm(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{ }

NLInvestmentCreditForm::~NLInvestmentCreditForm() = default;

void NLInvestmentCreditForm::registerLines(
    Line credit, const Line (&carryBacks)[3], Line carryForward)
{
    m_credit = &credit.field;
    m_carryForward = &carryForward.field;
    registerField(credit.field, credit.key);
    registerField(fld_unused_credit, "fld_unused_credit");
    registerField(fld_total_credit, "fld_total_credit");
    registerField(fld_maxallowable_credit, "fld_maxallowable_credit");
    registerField(fld_line57_NLtax, "fld_line57_NLtax");
    registerField(fld_current_year_claim, "fld_current_year_claim");
    registerField(fld_total_credit_1, "fld_total_credit_1");
    registerField(fld_current_year_claim_1, "fld_current_year_claim_1");
    registerField(fld_unused_credit_available, "fld_unused_credit_available");
    for (int year = 0; year < 3; ++year) {
        m_carryBacks[year] = &carryBacks[year].field;
        registerField(carryBacks[year].field, carryBacks[year].key);
    }
    registerField(fld_total_credit_applied, "fld_total_credit_applied");
    registerField(carryForward.field, carryForward.key);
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

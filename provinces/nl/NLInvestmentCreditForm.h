#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// Base of the two Newfoundland and Labrador investment tax credit forms (T1272 direct equity,
// T1297 resort property): the lines both work out the same way. A form keeps its own credit
// line, its three carry-back lines and its carry-forward, declares RegistrationPoints for the
// common lines and the total applied between them, and hands them over with setLines.
class NLInvestmentCreditForm : public CTaxData_Form
{
    Q_OBJECT

public:
    ~NLInvestmentCreditForm() override;

    int Calculate01();

    CFloatField fld_unused_credit {};
    CFloatField fld_total_credit {};
    CFloatField fld_maxallowable_credit {};
    CFloatField fld_line57_NLtax {};
    CFloatField fld_current_year_claim {};
    CFloatField fld_total_credit_1 {};
    CFloatField fld_current_year_claim_1 {};
    CFloatField fld_unused_credit_available {};
    CFloatField fld_total_credit_applied {};

protected:
    explicit NLInvestmentCreditForm(ENUMTYPE_FORM formId);

    // The form's own lines for the calculation.
    void setLines(CFloatField &credit,
        CFloatField &carryBack1,
        CFloatField &carryBack2,
        CFloatField &carryBack3,
        CFloatField &carryForward);
    // Stored after the form's credit line.
    void registerCommonLines();
    // Stored after the carry-backs, before the carry-forward.
    void registerTotalApplied();

private:
    CFloatField *m_credit = nullptr;
    CFloatField *m_carryBacks[3] = {};
    CFloatField *m_carryForward = nullptr;
};

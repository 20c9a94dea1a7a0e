#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// Base of the two Newfoundland and Labrador investment tax credit forms (T1272 direct equity,
// T1297 resort property): the lines both work out the same way. A form keeps its own credit
// line, its three carry-back lines and its carry-forward, and names them with registerLines.
class NLInvestmentCreditForm : public CTaxData_Form
{
    Q_OBJECT

public:
    ~NLInvestmentCreditForm() override;

    int Calculate01();

    CFloatField fld_unused_credit {0.0, 0};
    CFloatField fld_total_credit {0.0, 0};
    CFloatField fld_maxallowable_credit {0.0, 0};
    CFloatField fld_line57_NLtax {0.0, 0};
    CFloatField fld_current_year_claim {0.0, 0};
    CFloatField fld_total_credit_1 {0.0, 0};
    CFloatField fld_current_year_claim_1 {0.0, 0};
    CFloatField fld_unused_credit_available {0.0, 0};
    CFloatField fld_total_credit_applied {0.0, 0};

protected:
    explicit NLInvestmentCreditForm(ENUMTYPE_FORM formId);

    struct Line
    {
        CFloatField &field;
        const char *key;
    };
    // Registers every line in stored order: the credit, the common lines, the carry-backs to
    // the three years before, the total applied and the carry-forward.
    void registerLines(Line credit, const Line (&carryBacks)[3], Line carryForward);

private:
    CFloatField *m_credit = nullptr;
    CFloatField *m_carryBacks[3] = {};
    CFloatField *m_carryForward = nullptr;
};

#include "TaxData_ON428_A.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

TEST(ON428A, low_income_credit_of_a_single_person_and_of_a_couple)
{
    struct Case
    {
        bool single;
        double employment, own, spouse, credit;
    };
    const Case cases[] = {
        // 20,000 x 5.05 % = 1,010, capped at 875; (40,000 - 32,500) x 5 % = 375 off
        {true, 20000.0, 40000.0, 0.0, 500.0},
        {true, 20000.0, 50000.0, 0.0, 0.0},
        // 10,000 x 5.05 % = 505; own 30,000 is under 32,500
        {true, 10000.0, 30000.0, 0.0, 505.0},
        // family 70,000: (70,000 - 65,000) x 5 % = 250 off 875
        {false, 20000.0, 30000.0, 40000.0, 625.0},
        // own 45,000: (45,000 - 32,500) x 5 % = 625 beats the family's 0
        {false, 20000.0, 45000.0, 0.0, 250.0},
    };
    for (const Case &c : cases) {
        TaxData_ON428_A form;
        form.m_bEligible = true;
        form.m_bSingle = c.single;
        form.fld_Line10100 = c.employment;
        form.fld_Line23600 = c.own;
        form.fld_SpouseLine23600 = c.spouse;
        form.Calculate01();
        EXPECT_NEAR(form.GetResult(), c.credit, tiny) << c.own << " " << c.spouse;
    }
}

TEST(ON428A, prison_answer_and_income_adjustments)
{
    TaxData_ON428_A form;
    form.m_bEligible = true;
    form.m_bSingle = true;
    form.fld_Line10100 = 20000.0;
    form.fld_Line23600 = 20000.0;
    // disability savings plan income above the other lines: adjusted net income is 0, not negative
    form.fld_Line12500 = 30000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_AdjNetInc.value, 0.0);
    EXPECT_NEAR(form.GetResult(), 875.0, tiny);

    // a credit with the prison question unanswered asks for the answer
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
        CString("Choose an option/answer for the question whether tax payer was confined in prison "
                "on page 1."));

    // answered yes: no credit and no message
    form.fld_beInPrison.value = 0;
    form.Calculate01();
    EXPECT_EQ(form.GetResult(), 0.0);
    EXPECT_EQ(form.fld_MaxCredit.value, 0.0);
    messages.clear();
    EXPECT_EQ(form.Validate(0, messages), 0);

    // switching from a couple to single clears the spouse lines
    form.m_bSingle = false;
    form.fld_SpouseLine23600 = 5000.0;
    form.Calculate01();
    form.m_bSingle = true;
    form.Calculate01();
    EXPECT_EQ(form.fld_SpouseLine23600.value, 0.0);
}

} // namespace

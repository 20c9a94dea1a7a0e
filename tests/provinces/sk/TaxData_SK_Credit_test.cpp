#include "TaxData_SK_Credit.h"

#include "DependantInfoStruct.h"
#include "NetfileLines.h"
#include "_OneDependantInfoStru.h"

#include <gtest/gtest.h>

namespace {

class SK479 : public ::testing::Test
{
protected:
    void SetUp() override { form.SetDepInfo(&deps); }

    int addChild(int birthYear, bool disabled)
    {
        const int row = deps.GetSize();
        deps.AllocData(row + 1);
        _OneDependantInfoStru *child = deps.GetAt(row);
        child->setFirstName(CString("Kid"));
        child->m_dob = QDate(birthYear, 3, 1);
        child->m_nInfirm = disabled ? _OneDependantInfoStru::HealthDisabled : 0;
        return row + 1;
    }

    DependantInfoStruct deps;
    TaxData_SK_Credit form;
};

TEST_F(SK479, each_claim_is_capped_at_150_or_200_for_a_disabled_child)
{
    const struct
    {
        bool linked, disabled;
        double paid, reimbursed, claim;
    } cases[] = {
        {true, false, 300.0, 50.0, 150.0},
        {true, true, 300.0, 50.0, 200.0},
        {false, false, 120.0, 0.0, 120.0},
        {false, false, 500.0, 0.0, 150.0},
        {true, false, 100.0, 300.0, 0.0},
    };
    for (const auto &c : cases) {
        TaxData_SK_Credit credit;
        DependantInfoStruct family;
        credit.SetDepInfo(&family);
        if (c.linked) {
            family.AllocData(1);
            family.GetAt(0)->setFirstName(CString("Kid"));
            family.GetAt(0)->m_nInfirm = c.disabled ? _OneDependantInfoStru::HealthDisabled : 0;
            credit.fld_children[0].index = 1;
        }
        credit.fld_children[0].activities = c.paid;
        credit.fld_children[0].reimbursement = c.reimbursed;
        credit.Calculate01();
        EXPECT_EQ(credit.fld_children[0].claim.value, c.claim) << c.paid << " " << c.disabled;
        EXPECT_EQ(credit.fld_credit.value, c.claim);
    }
}

TEST_F(SK479, no_benefit_above_a_family_income_of_60000)
{
    form.fld_children[0].activities = 150.0;
    form.fld_t1_236 = 40000.0;
    form.fld_spouse_t1_236 = 20000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_adjusted_family_income.value, 60000.0);
    EXPECT_EQ(form.fld_5980.value, 150.0);
    EXPECT_EQ(barcodeValuesOf(form).at(59800), 150.0);

    form.fld_spouse_t1_236 = 20000.01;
    form.Calculate01();
    EXPECT_EQ(form.fld_5980.value, 0.0);
    EXPECT_EQ(form.fld_total_active_benefit.value, 0.0);
    EXPECT_EQ(form.fld_credit.value, 0.0);
    EXPECT_EQ(form.fld_children[0].claim.value, 150.0);

    // A negative line 5 of the spouse counts as 0.
    form.fld_t1_236 = 30000.0;
    form.fld_spouse_t1_236 = 1000.0;
    form.fld_spouse_UCCB = 5000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_adjusted_family_income.value, 30000.0);
}

TEST_F(SK479, a_child_line_follows_its_dependant_and_keeps_the_last_one_when_unlinked)
{
    const int kid = addChild(2012, false);
    form.fld_children[1].index = kid;
    form.Calculate01();
    EXPECT_EQ(form.fld_children[1].name.value.toQString(), QStringLiteral("Kid"));
    EXPECT_EQ(form.fld_children[1].birthDate.value, QDate(2012, 3, 1));
    form.fld_children[1].index = 0;
    form.Calculate01();
    EXPECT_EQ(form.fld_children[1].birthDate.value, QDate(2012, 3, 1));
    // A position beyond the list names no dependant.
    form.fld_children[2].index = 7;
    form.fld_children[2].activities = 500.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_children[2].claim.value, 150.0);
}

TEST_F(SK479, a_claim_for_a_child_over_18_is_reported)
{
    // ages 20, 10 and 19 in 2023 with claims; a child of 20 without a claim
    const int years[] = {2003, 2013, 2004, 2003};
    const double paid[] = {100.0, 100.0, 100.0, 0.0};
    for (int k = 0; k < 4; ++k) {
        form.fld_children[k].index = addChild(years[k], false);
        form.fld_children[k].activities = paid[k];
    }
    form.Calculate01();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 2);
    EXPECT_EQ(messages.front().toQString(),
        QStringLiteral(
            "Child's age must be 18 or younger in the tax year to claim active family benefit."));

    // A claim without a birth date cannot show the child's age.
    TaxData_SK_Credit unlinked;
    unlinked.fld_children[0].activities = 100.0;
    unlinked.Calculate01();
    messages.clear();
    EXPECT_EQ(unlinked.Validate(0, messages), 1);
}

} // namespace

#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "FormRecord.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double tiny = 1e-6;

// A schedule that a non-coupled return may claim, with a computed spouse age amount of 2,500.
class AlbertaSchedule2 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s2.m_bCanClaimSch2 = true;
        s2.m_fSpouseAgeAmt = 2500.0;
        s2.m_bSpouse18OrOlder = true;
    }
    TaxData_AB_Sch2 s2;
};

TEST_F(AlbertaSchedule2, the_override_keeps_a_typed_age_amount_no_higher_than_the_computed_one)
{
    const struct
    {
        bool overridden;
        double typed;
        double shown;
    } cases[] = {{true, 3000.0, 2500.0}, {true, 2000.0, 2000.0}, {false, 2000.0, 2500.0}};
    for (const auto &c : cases) {
        s2.fld_overwrite_5902.value = c.overridden ? 1 : 0;
        s2.fld_1 = c.typed;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_1.value, c.shown) << c.typed;
    }
    // A coupled return keeps what the spouse's return gave.
    s2.setCoupledReturn(true);
    s2.fld_overwrite_5902.value = 0;
    s2.fld_1 = 4100.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 4100.0);
}

TEST_F(AlbertaSchedule2, pension_and_disability_are_capped_by_the_spouse_age)
{
    s2.fld_2 = 2000.0;
    s2.fld_3 = 30000.0;
    s2.m_bSpouse18OrOlder = false;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_2.value, 1617.0);
    // 16,201 and the 12,158 supplement of a spouse under 18
    EXPECT_EQ(s2.fld_3.value, 28359.0);
    s2.fld_3 = 30000.0;
    s2.m_bSpouse18OrOlder = true;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_3.value, 16201.0);
    // line 11: 2,500 + 1,617 + 16,201 less the adjusted taxable income
    s2.fld_SpTaxInc = 30000.0;
    s2.fld_SpF58040 = 21003.0;
    s2.fld_SpLine24 = 3000.0;
    s2.Calculate01();
    EXPECT_NEAR(s2.fld_59120.value, 5997.0, tiny);
    EXPECT_NEAR(s2.fld_result.value, 20318.0 - 5997.0, tiny);
}

TEST_F(AlbertaSchedule2, a_return_that_cannot_claim_clears_its_own_lines_only)
{
    s2.m_bCanClaimSch2 = false;
    s2.fld_1 = 100.0;
    s2.fld_5 = 100.0;
    s2.fld_SpF58040 = 21003.0;
    s2.fld_59120 = 7.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 0.0);
    EXPECT_EQ(s2.fld_5.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 21003.0);
    EXPECT_EQ(s2.fld_59120.value, 7.0);
}

TEST_F(AlbertaSchedule2, warns_only_when_the_adjusted_taxable_income_is_zero)
{
    // Below 0.009 counts as zero: set the held amount itself, as a line entered in cents never
    // holds such a fraction.
    const std::pair<double, std::size_t> cases[] = {{0.0, 1u}, {0.008, 1u}, {0.01, 0u}};
    for (const auto &[income, count] : cases) {
        std::list<CString> messages;
        s2.fld_59120.value = income;
        s2.Warning(messages);
        ASSERT_EQ(messages.size(), count) << income;
        if (count) {
            EXPECT_EQ(messages.front().toQString(),
                QStringLiteral("Please confirm field 59120 of Provincial (Alberta) Schedule 2, "
                               "Spouse Adjusted Taxable Income, is zero."));
        }
    }
}

TEST(AlbertaSchedule11, claims_what_the_income_leaves_and_carries_the_rest)
{
    const struct
    {
        double opening, limit, credits, room, claimed, carried;
    } cases[] = {{5000.0, 30000.0, 28000.0, 2000.0, 2000.0, 3000.0},
        {5000.0, 20000.0, 28000.0, 0.0, 0.0, 5000.0},
        {-50.0, 30000.0, 0.0, 30000.0, 0.0, 0.0}};
    for (const auto &c : cases) {
        TaxData_AB_Sch11 s11;
        s11.fld_1 = c.opening;
        s11.fld_7 = c.limit;
        s11.fld_8 = c.credits;
        s11.Calculate01();
        EXPECT_EQ(s11.fld_1.value, std::max(c.opening, 0.0));
        EXPECT_EQ(s11.fld_9.value, c.room) << c.opening;
        EXPECT_EQ(s11.fld_13.value, c.claimed) << c.opening;
        EXPECT_EQ(s11.fld_14.value, s11.fld_1.value);
        EXPECT_EQ(s11.fld_15.value, c.claimed);
        EXPECT_EQ(s11.fld_21.value, c.carried) << c.opening;
    }
}

TEST(AlbertaSchedule11, only_a_balance_is_imported_and_it_opens_the_next_year)
{
    TaxData_AB_Sch11 s11;
    // 0.004 is entered as no balance; one cent is one
    s11.fld_21 = 0.004;
    EXPECT_FALSE(s11.ShouldBeImported(0, Province::AB));
    s11.fld_21 = 0.01;
    EXPECT_TRUE(s11.ShouldBeImported(0, Province::AB));
    s11.fld_21 = 3000.0;
    s11.fld_1 = 5000.0;
    s11.ChangeToNewYearData(false);
    EXPECT_EQ(s11.fld_1.value, 3000.0);
}

TEST(T79, credits_ten_percent_up_to_the_ceiling_and_carries_the_rest)
{
    CTaxData_T79 t79;
    for (CFloatField *line : {&t79.fld_2, &t79.fld_3, &t79.fld_4, &t79.fld_5, &t79.fld_6})
        *line = 2000.0;
    t79.fld_8 = 2000.0;
    t79.fld_12 = 50.0;
    t79.fld_1 = 1000.0;
    t79.fld_17 = 300.0;
    t79.Calculate();
    // (10,000 - 2,000) x 50 % = 4,000; + 1,000 = 5,000; 10 % = 500, at most 300
    EXPECT_NEAR(t79.fld_13.value, 4000.0, tiny);
    EXPECT_NEAR(t79.fld_5312.value, 5000.0, tiny);
    EXPECT_NEAR(t79.fld_16.value, 500.0, tiny);
    EXPECT_NEAR(t79.fld_6006.value, 300.0, tiny);
    EXPECT_NEAR(t79.fld_22.value, 3000.0, tiny);
    EXPECT_NEAR(t79.fld_23.value, 2000.0, tiny);
    EXPECT_TRUE(t79.ShouldBeImported(0, Province::AB));
    t79.ChangeToNewYearData(false);
    EXPECT_NEAR(t79.fld_1.value, 2000.0, tiny);
}

TEST(T79, the_share_stays_a_percentage_and_no_ceiling_carries_everything)
{
    const std::pair<double, double> shares[] = {{150.0, 100.0}, {-5.0, 0.0}};
    for (const auto &[typed, stored] : shares) {
        CTaxData_T79 t79;
        t79.fld_2 = 1000.0;
        t79.fld_12 = typed;
        t79.Calculate();
        EXPECT_EQ(t79.fld_12.value, stored);
        EXPECT_NEAR(t79.fld_13.value, 1000.0 * stored / 100.0, tiny);
        EXPECT_EQ(t79.fld_6006.value, 0.0);
        EXPECT_NEAR(t79.fld_23.value, t79.fld_5312.value, tiny);
    }
}

TEST(AlbertaForms, every_alberta_form_is_a_record_of_its_own_fields)
{
    CABTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[]
        = {{Form::AB428, 94}, {Form::AB_S2, 14}, {Form::AB_S11, 8}, {Form::T79, 23}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        CFloatField *last = nullptr;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                last = amount;
        }
        ASSERT_NE(last, nullptr) << id;
        *last = 123.25;
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0)
            << id;
        EXPECT_FALSE(*copy != *form) << id;
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
}

} // namespace

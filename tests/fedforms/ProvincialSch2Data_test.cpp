#include "ProvincialSch2Data.h"

#include "CProvincialTaxManager.h"
#include "ProvincialYear.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// New Brunswick's 2023 Schedule 2 limits: pension 1,000, disability 9,309 and the 5,431
// supplement of a spouse under 18.
constexpr ProvincialYear kYear = {
    .disabilityAmount = 9309.0,
    .disabilitySupplement = 5431.0,
    .pensionMaximum = 1000.0,
};

// A schedule with an own line of the province's after the age amount (as Nunavut's 59000).
class Sch2 : public ProvincialSch2Data
{
public:
    Sch2()
        : ProvincialSch2Data(Form::NB_S2, Province::NB, kYear)
    {
        registerField(fld_overwrite_5902, "fld_overwrite_5902");
        registerField(fld_1, "fld_1");
        registerField(fld_own, "fld_own");
        registerField(fld_2, "fld_2");
        registerField(fld_3, "fld_3");
        registerField(fld_4, "fld_4");
        registerField(fld_5, "fld_5");
        registerSpouseLines(fld_SpTaxInc, "fld_SpTaxInc");
        setLines({&fld_1,
            {{&fld_own, 58230}},
            &fld_2,
            &fld_3,
            &fld_4,
            &fld_5,
            &fld_SpTaxInc,
            {5824, 5828}});
    }
    CFloatField fld_1, fld_own, fld_2, fld_3, fld_4, fld_5, fld_SpTaxInc;
};

// A spouse's manager answering the codes it knows; any other code it leaves with a stray value,
// which must count as nothing.
class Spouse : public CProvincialTaxManager
{
public:
    Spouse()
        : CProvincialTaxManager(Province::NB)
    { }
    bool getProvAmountClaimed(int code, double &value) override
    {
        const auto it = answers.find(code);
        value = it == answers.end() ? 999.0 : it->second;
        return it != answers.end();
    }
    using CProvincialTaxManager::getProvAmountClaimed;
    std::map<int, double> answers;
};

class Manager : public CProvincialTaxManager
{
public:
    Manager()
        : CProvincialTaxManager(Province::NB)
    { }
    Sch2 *form = nullptr;

private:
    ProvincialSch2Data *spouseExchangeSch2() override { return form; }
};

// Typed lines above their limits, the spouse 18 or older, a spouse's taxable income of 15,000.
void fillAboveLimits(Sch2 &s2)
{
    s2.m_bCanClaimSch2 = true;
    s2.m_bSpouseAgeNotUnder18 = true;
    s2.m_dSpouseAgeAmount = 5615.0;
    s2.fld_own = 200.0;
    s2.fld_2 = 1500.0;
    s2.fld_3 = 20000.0;
    s2.fld_4 = 6000.0;
    s2.fld_SpTaxInc = 15000.0;
    s2.fld_SpF58040 = 12458.0;
    s2.fld_SpLine24 = 1200.0;
}

TEST(ProvincialSch2Data, lines_are_capped_and_the_transfer_is_the_total_less_adjusted_income)
{
    Sch2 s2;
    fillAboveLimits(s2);
    s2.fld_1 = 3000.0;
    s2.fld_overwrite_5902.value = 1;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 3000.0);
    EXPECT_EQ(s2.fld_2.value, 1000.0);
    EXPECT_EQ(s2.fld_3.value, 9309.0);
    EXPECT_EQ(s2.fld_4.value, 5000.0);
    // 3,000 + 200 + 1,000 + 9,309 + 5,000
    EXPECT_EQ(s2.fld_5.value, 18509.0);
    // 12,458 + 1,200 + 0, then 15,000 - 13,658
    EXPECT_EQ(s2.fld_b4F59120.value, 13658.0);
    EXPECT_EQ(s2.fld_59120.value, 1342.0);
    // 18,509 - 1,342
    EXPECT_EQ(s2.fld_result.value, 17167.0);

    // Under 18 the 5,431 supplement is added: 9,309 + 5,431.
    s2.m_bSpouseAgeNotUnder18 = false;
    s2.fld_3 = 20000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_3.value, 14740.0);

    // Deductions above the taxable income and an income above the total leave 0, not less.
    s2.fld_SpF58040 = 20000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_59120.value, 0.0);
    s2.fld_SpF58040 = 0.0;
    s2.fld_SpTaxInc = 60000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_result.value, 0.0);
}

TEST(ProvincialSch2Data, a_typed_age_amount_stays_only_below_the_worked_one_outside_a_couple)
{
    const struct
    {
        const char *name;
        bool typed, coupled;
        double line1, expected;
    } cases[] = {
        {"typed below", true, false, 3000.0, 3000.0},
        {"typed above", true, false, 6000.0, 5615.0},
        {"not marked as typed", false, false, 3000.0, 5615.0},
        // The spouse's own return gave line 1.
        {"coupled", false, true, 3000.0, 3000.0},
    };
    for (const auto &c : cases) {
        Sch2 s2;
        fillAboveLimits(s2);
        if (c.coupled)
            s2.setCoupledReturn(true);
        s2.fld_overwrite_5902.value = c.typed ? 1 : 0;
        s2.fld_1 = c.line1;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_1.value, c.expected) << c.name;
    }
}

TEST(ProvincialSch2Data, nothing_claimable_clears_the_amounts_but_keeps_the_typed_deductions)
{
    Sch2 s2;
    fillAboveLimits(s2);
    s2.fld_1 = 3000.0;
    s2.Calculate01();
    s2.m_bCanClaimSch2 = false;
    s2.Calculate01();
    for (const CFloatField *line :
        {&s2.fld_1, &s2.fld_own, &s2.fld_2, &s2.fld_3, &s2.fld_4, &s2.fld_5, &s2.fld_SpTaxInc})
        EXPECT_EQ(line->value, 0.0);
    EXPECT_EQ(s2.fld_b4F59120.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 12458.0);
}

TEST(ProvincialSch2Data, the_spouse_exchange_takes_known_codes_and_counts_unknown_ones_as_nothing)
{
    Sch2 s2;
    s2.fld_SpLine24 = 77.0;
    Manager me;
    me.form = &s2;
    Spouse spouse;
    // 5828 is not known to the spouse's manager; 5829 is, but it is not a line 24 code here.
    spouse.answers = {{5808, 5615.0},
        {58230, 150.0},
        {5836, 1000.0},
        {5804, 12458.0},
        {5824, 3754.45},
        {5829, 500.0},
        {5856, 2400.0}};
    me.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);
    EXPECT_EQ(s2.fld_SpLine24.value, 77.0);

    me.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    EXPECT_EQ(s2.fld_1.value, 5615.0);
    EXPECT_EQ(s2.fld_own.value, 150.0);
    EXPECT_EQ(s2.fld_2.value, 1000.0);
    EXPECT_EQ(s2.fld_3.value, 0.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 12458.0);
    EXPECT_EQ(s2.fld_SpLine24.value, 3754.45);
    EXPECT_EQ(s2.fld_SpF58560.value, 2400.0);
}

TEST(ProvincialSch2Data, the_zero_income_warning_names_the_province)
{
    Sch2 s2;
    std::list<CString> messages;
    s2.Warning(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().toQString().indexOf("New Brunswick"), -1);
    messages.clear();
    s2.fld_59120 = 1.0;
    s2.Warning(messages);
    EXPECT_TRUE(messages.empty());
}

} // namespace

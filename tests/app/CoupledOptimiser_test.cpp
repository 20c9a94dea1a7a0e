#include "CFamilyTaxData.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "NumberStair.h"
#include "SampleReturns.h"
#include "SplitSearch.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

NumberStair twoBrackets()
{
    NumberStair stair;
    // Inserted out of order: the staircase keeps them ascending.
    stair.AddStepAmt(100000);
    stair.AddStepAmt(50000);
    return stair;
}

} // namespace

TEST(NumberStair, levels_count_the_thresholds_at_or_below_an_amount)
{
    NumberStair stair = twoBrackets();
    stair.AddStepAmt(50000); // equal thresholds are separate steps
    EXPECT_EQ(stair.GetMaxLevel(), 3);
    EXPECT_EQ(stair.GetLevel(49999.99), 0);
    EXPECT_EQ(stair.GetLevel(50000), 2);
    EXPECT_EQ(stair.GetLevel(100000), 3);
    EXPECT_DOUBLE_EQ(stair.GetStepAmt(0), 50000);
    EXPECT_DOUBLE_EQ(stair.GetStepAmt(-3), 50000);
    EXPECT_DOUBLE_EQ(stair.GetStepAmt(2), 100000);
    EXPECT_EQ(NumberStair().GetLevel(1e9), 0);
}

struct SplitCase
{
    const char *name;
    std::vector<double> thresholds;
    PersonalAmt filer;
    PersonalAmt spouse;
    double transfer;
};

TEST(NumberStair, optimize_levels_the_two_persons_as_worked_out_by_hand)
{
    const SplitCase cases[] = {
        {"empty staircase moves nothing", {}, {120000, 30000}, {40000, 0}, 0},
        // Filer in bracket 2 at 120000, spouse in bracket 0 at 40000: the spouse rises 10000 to
        // 50000, then the filer falls 10000 to 100000; both then sit in bracket 1 with no room
        // for the filer to fall further, so 20000 moves.
        {"filer gives two steps", {50000, 100000}, {120000, 30000}, {40000, 0}, 20000},
        {"spouse gives, mirrored", {50000, 100000}, {40000, 0}, {120000, 30000}, -20000},
        // The first step (10000) is beyond the filer's 5000: all of it goes.
        {"giver short of the next threshold gives all",
            {50000, 100000},
            {120000, 5000},
            {40000, 0},
            5000},
        // Same bracket: the spouse counts as giver, moves nothing, and the filer hands back
        // min(3000 movable, 60000 - 50000) = 3000 in the top bracket.
        {"same level: filer hands its movable amount", {50000}, {60000, 3000}, {70000, 8000}, 3000},
        // Rooms of 10000 each: the giver's step comes first; the filer ends at 100000 and the
        // spouse at 50000, both in bracket 1 with no room left: 10000 moves.
        {"equal rooms", {50000, 100000}, {110000, 50000}, {40000, 0}, 10000},
    };
    for (const SplitCase &c : cases) {
        NumberStair stair;
        for (double t : c.thresholds)
            stair.AddStepAmt(t);
        double transfer = -1.0;
        stair.Optimize(c.filer, c.spouse, transfer);
        EXPECT_NEAR(transfer, c.transfer, 0.001) << c.name;
    }
}

TEST(SplitSearch, first_pass_steps_by_100_over_a_half_open_range)
{
    std::vector<double> tried;
    double best = 0.0;
    SplitSearch::run(0.0, 5000.0, best, 1e9, [&](double x) {
        tried.push_back(x);
        return 0.0; // every candidate equal: only the first improves
    });
    ASSERT_GE(tried.size(), 50u);
    EXPECT_DOUBLE_EQ(tried[0], 0.0);
    EXPECT_DOUBLE_EQ(tried[49], 4900.0);
    // The second pass starts over [0, 100) in steps of 10 around the best (0).
    EXPECT_DOUBLE_EQ(tried[50], 0.0);
    EXPECT_DOUBLE_EQ(tried[51], 10.0);
}

TEST(SplitSearch, narrows_through_steps_10_1_and_01_to_the_optimum)
{
    // |x - 1234.5|: 1200 after the first pass, 1230 after the second, 1234 after the third
    // (1235 is as good, not better), 1234.5 after the last.
    double best = 0.0;
    const double measure = SplitSearch::run(
        0.0, 5000.0, best, 1234.5, [](double x) { return std::fabs(x - 1234.5); });
    EXPECT_NEAR(best, 1234.5, 1e-9);
    EXPECT_NEAR(measure, 0.0, 1e-9);
}

TEST(SplitSearch, keeps_the_incoming_best_when_nothing_is_better_by_a_cent)
{
    double best = 777.0;
    std::vector<double> tried;
    SplitSearch::run(-300.0, 2000.0, best, 50.0, [&](double x) {
        tried.push_back(x);
        return 50.005; // worse, then within 0.009 of the start
    });
    EXPECT_DOUBLE_EQ(best, 777.0);
    EXPECT_DOUBLE_EQ(tried.front(), -300.0);
    // Later passes search around the incoming best, inside the range's lower end.
    EXPECT_DOUBLE_EQ(tried[23], 677.0);
}

TEST(CoupledOptimise, a_single_return_is_left_alone)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    fillPerson(*filer, 14, "Ann", "Lee", "046454286", 52000);
    const std::size_t forms = filer->getFormList().size();
    DataShareAmtDlg shares;
    shares.fld_BankInterest_3 = 1000;
    shares.fld_Donation_3 = 500;
    family.DoCoupledReturnOptimize(&shares);
    EXPECT_EQ(filer->getFormList().size(), forms); // no Schedule 9 created
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(1, false));
    EXPECT_DOUBLE_EQ(t1->m_dJointInterestShare, 0.0);
}

TEST(CoupledOptimise, both_spouses_end_with_one_elected_pension_split)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, 14);
    IndividualTaxData *persons[2] = {family._getIndvTaxData(CFamilyTaxData::FilerIndex),
        family._getIndvTaxData(CFamilyTaxData::SpouseIndex)};
    TaxData_T1032_New *t1032[2];
    for (int i = 0; i < 2; ++i) {
        t1032[i] = dynamic_cast<TaxData_T1032_New *>(persons[i]->GetFormData(118, true));
        ASSERT_NE(t1032[i], nullptr);
    }
    t1032[0]->fld_IsPensioner = 0;
    t1032[0]->fld_MaxSplitPension = 800;
    t1032[1]->fld_IsPensioner = 1;
    DataShareAmtDlg shares;
    shares.fld_BankInterest_3 = 1001;
    shares.fld_CapGain_3 = 300;

    family.DoCoupledReturnOptimize(&shares);

    EXPECT_DOUBLE_EQ(t1032[0]->fld_ElectedSplitAmt.value, t1032[1]->fld_ElectedSplitAmt.value);
    EXPECT_GE(t1032[0]->fld_ElectedSplitAmt.value, 0.0);
    EXPECT_LT(t1032[0]->fld_ElectedSplitAmt.value, 800.0);
    auto *t1a = dynamic_cast<TaxData_T1New *>(persons[0]->GetFormData(1, false));
    auto *t1b = dynamic_cast<TaxData_T1New *>(persons[1]->GetFormData(1, false));
    // Moving the joint amounts never creates or loses any of them.
    EXPECT_NEAR(t1a->m_dJointInterestShare + t1b->m_dJointInterestShare, 1001, 1e-9);
    EXPECT_NEAR(t1a->m_dJointCapitalGainShare + t1b->m_dJointCapitalGainShare, 300, 1e-9);
}

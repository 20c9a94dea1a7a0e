#include "FederalYear2023.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cwb = FederalYear::WorkersBenefit;

struct Figure
{
    std::string name;
    double row;
    double published;
};

// The figures as the CRA published them for 2023: Schedule 1 and its worksheet, Schedule 5,
// the T1 guide's lines, Form T691, Schedule 8, RC381, Schedule 13, the line 45200 worksheet,
// Form T1032, the T2125's vehicle charts, the payroll tables and the Bank of Canada's annual
// average exchange rate.
std::vector<Figure> publishedFigures()
{
    const FederalYear &y = FederalYear2023;
    return {
        {"threshold 2", y.brackets[1].threshold, 53359.0},
        {"threshold 3", y.brackets[2].threshold, 106717.0},
        {"threshold 4", y.brackets[3].threshold, 165430.0},
        {"threshold 5", y.brackets[4].threshold, 235675.0},
        {"rate 1", y.brackets[0].rate, 0.15},
        {"rate 2", y.brackets[1].rate, 0.205},
        {"rate 3", y.brackets[2].rate, 0.26},
        {"rate 4", y.brackets[3].rate, 0.29},
        {"rate 5", y.brackets[4].rate, 0.33},
        {"tax below 2", y.brackets[1].taxBelow, 8003.85},
        {"tax below 3", y.brackets[2].taxBelow, 18942.24},
        {"tax below 4", y.brackets[3].taxBelow, 34207.62},
        {"tax below 5", y.brackets[4].taxBelow, 54578.67},
        {"basic personal amount", y.basicPersonalAmount, 15000.0},
        {"basic personal minimum", y.basicPersonalMinimum, 13520.0},
        {"age amount", y.ageAmount, 8396.0},
        {"age threshold", y.ageThreshold, 42335.0},
        {"caregiver for an infirm child", y.infirmChildAmount, 2499.0},
        {"Canada caregiver amount", y.caregiverAmount, 7999.0},
        {"caregiver income limit", y.caregiverIncomeLimit, 26782.0},
        {"Canada employment amount", y.canadaEmploymentAmount, 1368.0},
        {"adoption maximum", y.adoptionMaximum, 18210.0},
        {"disability amount", y.disabilityAmount, 9428.0},
        {"disability supplement", y.disabilitySupplement, 5500.0},
        {"care threshold", y.careThreshold, 3221.0},
        {"medical rate", y.medicalRate, 0.03},
        {"medical floor", y.medicalFloor, 2635.0},
        {"PPIP maximum", y.ppip.employeeMaximum, 449.54},
        {"home accessibility limit", y.homeAccessibilityLimit, 20000.0},
        {"money purchase limit", y.moneyPurchaseLimit, 31560.0},
        {"small business shares lifetime limit", y.smallBusinessSharesLifetimeLimit, 971190.0},
        {"OAS recovery threshold", y.oasRecoveryThreshold, 86912.0},
        {"medical expense supplement maximum", y.medicalSupplementMaximum, 1399.0},
        {"medical expense supplement threshold", y.medicalSupplementThreshold, 30964.0},
        {"medical expense supplement earned income", y.medicalSupplementEarnedIncome, 4083.0},
        {"T1032 defined benefit ceiling", y.pensionSplitDefinedBenefitCeiling, 122733.0},
        {"passenger vehicle CCA ceiling", y.passengerVehicle.ccaCeiling, 36000.0},
        {"passenger vehicle lease limit", y.passengerVehicle.leaseLimitPer30Days, 950.0},
        {"passenger vehicle list price", y.passengerVehicle.listPriceThreshold, 42353.0},
        {"minimum tax exemption", y.minimumTaxExemption, 40000.0},
        {"minimum tax rate", y.minimumTaxRate, 0.15},
        {"YMPE", y.cpp.maximumPensionableEarnings, 66600.0},
        {"CPP basic exemption", y.cpp.basicExemption, 3500.0},
        {"CPP employee rate", y.cpp.employeeRate, 0.0595},
        {"CPP base rate", y.cpp.baseRate, 0.0495},
        {"CPP first enhanced rate", y.cpp.enhancedRate, 0.01},
        {"CPP self-employed rate", y.cpp.selfEmployedRate, 0.119},
        {"CPP employee maximum", y.cpp.employeeMaximum, 3754.45},
        {"CPP base maximum", y.cpp.baseMaximum, 3123.45},
        {"CPP enhanced maximum", y.cpp.enhancedMaximum, 631.00},
        {"QPP base rate", y.cpp.quebecBaseRate, 0.054},
        {"QPP base maximum", y.cpp.quebecBaseMaximum, 3407.40},
        {"EI maximum insurable earnings", y.ei.maximumInsurableEarnings, 61500.0},
        {"EI rate", y.ei.rate, 0.0163},
        {"EI maximum", y.ei.maximum, 1002.45},
        {"EI Quebec rate", y.ei.quebecRate, 0.0127},
        {"EI Quebec maximum", y.ei.quebecMaximum, 781.05},
        {"US dollar annual average exchange rate", y.usDollarExchangeRate, 1.3497},
    };
}

} // namespace

TEST(FederalYear2023, holds_the_published_figures)
{
    for (const Figure &figure : publishedFigures())
        EXPECT_DOUBLE_EQ(figure.row, figure.published) << figure.name;
}

// Figures the CRA publishes rounded to the dollar, which the row derives from its own: the
// earnings CPP contributions are paid on (Schedule 8), the adjusted net incomes above which
// Schedule 6 pays no basic amount and no disability supplement (one disabled spouse), and the
// reductions of the whole first band that the CCB calculation sheet of July 2024 to June 2025
// adds above its second threshold, by the number of children.
TEST(FederalYear2023, derived_figures_match_the_published_rounded_ones)
{
    const FederalYear &y = FederalYear2023;
    const FederalYear::WorkersBenefit &cwb = y.workersBenefit;
    const FederalYear::ChildBenefit &ccb = y.childBenefit;
    const double firstBand = ccb.secondThreshold - ccb.firstThreshold;
    const Figure figures[] = {
        {"CCB first band, one child", firstBand * ccb.firstRates[0], 2981.0},
        {"CCB first band, two children", firstBand * ccb.firstRates[1], 5749.0},
        {"CCB first band, three children", firstBand * ccb.firstRates[2], 8091.0},
        {"CCB first band, four children", firstBand * ccb.firstRates[3], 9795.0},
        {"CPP maximum contributory earnings", y.cpp.maximumContributoryEarnings(), 63100.0},
        {"EI benefit repayment threshold", y.ei.benefitRepaymentThreshold(), 76875.0},
        {"CWB basic amount ends, single", cwb.basicEnd(Cwb::Single), 35095.0},
        {"CWB basic amount ends, family", cwb.basicEnd(Cwb::Couple), 45934.0},
        {"CWB supplement ends, single", cwb.supplementEnd(Cwb::Single), 40325.0},
        {"CWB supplement ends, family", cwb.supplementEnd(Cwb::Couple), 51159.0},
    };
    for (const Figure &figure : figures)
        EXPECT_NEAR(figure.row, figure.published, 0.5) << figure.name;
}

// Quebec's Canada workers benefit, by household. The CRA publishes the adjusted net incomes at
// which the benefit and the supplement end for 2022 and 2024 ("Net income level where the
// recipient is not eligible"); 2023's are 2022's indexed by 6.3 %, which 2024's, indexed by
// 4.7 %, confirm to the cent. The supplement's maximum follows Quebec's indexation: 740.04 in
// 2022 (32,772.84 - 29,072.64 = 3,700.20 at 20 %), 787.70 after 6.44 %, 827.72 after 5.08 % in
// 2024 (36,495.32 - 32,356.72 = 4,138.60 at 20 %).
TEST(FederalYear2023, quebec_workers_benefit_ends_where_the_published_ends_are_indexed_to)
{
    const FederalYear::WorkersBenefit &quebec = FederalYear2023.workersBenefitQuebec;
    const struct
    {
        const char *name;
        Cwb::Household household;
        double basicEnd, supplementEnd;
    } rows[] = {
        // 29,072.64 x 1.063; 32,356.72 / 1.047
        {"single", Cwb::Single, 30904.22, 30904.22 + 787.70 / 0.20},
        // 21,488.47 x 1.063; 23,915.83 / 1.047
        {"single parent", Cwb::SingleParent, 22842.24, 22842.24 + 787.70 / 0.20},
        // 45,060.02 x 1.063; 50,150.04 / 1.047
        {"couple", Cwb::Couple, 47898.80, 47898.80 + 787.70 / 0.20},
        // 35,912.95 x 1.063; 39,969.72 / 1.047
        {"couple with a dependant", Cwb::CoupleWithDependant, 38175.47, 38175.47 + 787.70 / 0.20},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(quebec.basicEnd(row.household), row.basicEnd, 0.005);
        EXPECT_NEAR(quebec.supplementEnd(row.household), row.supplementEnd, 0.005);
    }
    // 740.04 x 1.0644, and 827.72 / 1.0508.
    EXPECT_NEAR(quebec.maxSupplement, 740.04 * 1.0644, 0.005);
    EXPECT_NEAR(quebec.maxSupplement, 827.72 / 1.0508, 0.005);
}

TEST(FederalYear2023, places_an_income_in_its_bracket_and_reduces_the_basic_amount)
{
    const FederalYear &y = FederalYear2023;
    struct Case
    {
        double income;
        int column;
    };
    // An income on a threshold stays in the lower bracket.
    for (const Case &c : std::vector<Case> {{0.0, 0},
             {53359.0, 0},
             {53359.01, 1},
             {106717.0, 1},
             {165430.0, 2},
             {235675.0, 3},
             {235675.01, 4},
             {1e7, 4}})
        EXPECT_EQ(y.bracketColumn(c.income), c.column) << c.income;

    // Schedule 1 worksheet for line 30000: 15,000 up to 165,430, then less 1,480 x the share of
    // the 70,245 band above it: at 200,552.50 (half way) 15,000 - 740 = 14,260.
    EXPECT_DOUBLE_EQ(y.basicPersonalAmountFor(165430.0), 15000.0);
    EXPECT_NEAR(y.basicPersonalAmountFor(200552.5), 14260.0, 0.005);
    EXPECT_DOUBLE_EQ(y.basicPersonalAmountFor(235675.0), 13520.0);
    EXPECT_DOUBLE_EQ(y.basicPersonalAmountFor(500000.0), 13520.0);
}

#include "TrilliumBenefitCalc.h"

#include "OntarioChildBenefit.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_T1New.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

class Trillium : public ::testing::Test
{
protected:
    void bornIn(int year) { t1.fld_DOB = QDate(year, 6, 1); }
    TaxData_ON_BEN ben;
    TaxData_T1New t1;
};

TEST_F(Trillium, sales_tax_credit)
{
    struct Case
    {
        int birthYear, persons;
        double income, credit;
    };
    const Case cases[] = {
        {1993, 1, 20000.0, 324.0},
        {1993, 1, 30000.0, 120.64}, // 324 - (30,000 - 24,916) x 4 %
        {2005, 1, 10000.0, 0.0}, // 18 and alone
        {2005, 2, 10000.0, 648.0},
    };
    for (const Case &c : cases) {
        bornIn(c.birthYear);
        ben.fld_adjusted_family_income = c.income;
        TrilliumBenefitCalc calc(false, false, c.persons, &ben, &t1);
        EXPECT_NEAR(calc.calcOSTC(), c.credit, tiny) << c.birthYear << " " << c.income;
    }
}

TEST_F(Trillium, energy_and_property_tax_credit)
{
    // renter 12,000: O = 2,400, E = 249, P = min(2,400, 240 + 62) = 302; income under the threshold
    bornIn(1993);
    ben.fld_6110 = 12000.0;
    ben.fld_adjusted_family_income = 20000.0;
    EXPECT_NEAR(TrilliumBenefitCalc(false, false, 1, &ben, &t1).calcOEPTC(), 551.0, tiny);

    // senior owner 3,000: P = min(3,000, 300 + 529) = 829, E = 249; R = (40,000 - 31,144) x 2 %
    bornIn(1950);
    ben.fld_6110 = 0.0;
    ben.fld_6112 = 3000.0;
    ben.fld_adjusted_family_income = 40000.0;
    EXPECT_NEAR(TrilliumBenefitCalc(false, false, 1, &ben, &t1).calcOEPTC(), 900.88, tiny);

    // a family of three renting for 15,000: O = 3,000, P = 362, E = 249; R = (50,000 - 31,144) x 2
    // %
    bornIn(1980);
    ben.fld_6112 = 0.0;
    ben.fld_6110 = 15000.0;
    ben.fld_adjusted_family_income = 50000.0;
    EXPECT_NEAR(TrilliumBenefitCalc(true, true, 3, &ben, &t1).calcOEPTC(), 233.88, tiny);

    // long-term care alone opens no credit
    ben.fld_6110 = 0.0;
    ben.fld_6123 = 5000.0;
    EXPECT_EQ(TrilliumBenefitCalc(false, false, 1, &ben, &t1).calcOEPTC(), 0.0);
}

TEST_F(Trillium, northern_energy_credit_and_the_total)
{
    ben.fld_bNorthernON.value = 1;
    struct Case
    {
        int persons;
        double income, credit;
    };
    // single: 162 - (50,000 - 43,602) x 1 %; family: 249 up to 56,060, then 1 % off
    for (const Case &c : {Case {1, 50000.0, 98.02},
             Case {2, 50000.0, 249.0},
             Case {2, 70000.0, 109.6},
             Case {1, 80000.0, 0.0}}) {
        ben.fld_adjusted_family_income = c.income;
        EXPECT_NEAR(
            TrilliumBenefitCalc(false, false, c.persons, &ben, &t1).calcNOEC(), c.credit, tiny)
            << c.income;
    }

    // with a spouse and no application there is nothing; the NOEC box alone gives the NOEC
    bornIn(1980);
    ben.fld_adjusted_family_income = 50000.0;
    EXPECT_EQ(TrilliumBenefitCalc(true, false, 2, &ben, &t1).calc(), 0.0);
    ben.fld_NOEC_apply.value = 1;
    EXPECT_NEAR(TrilliumBenefitCalc(true, false, 2, &ben, &t1).calc(), 249.0, tiny);

    // no birth date: a single person gets neither the sales tax nor the energy credit
    t1.fld_DOB = QDate();
    ben.fld_NOEC_apply.value = 0;
    ben.fld_OEPTC_apply.value = 1;
    ben.fld_6110 = 12000.0;
    ben.fld_adjusted_family_income = 20000.0;
    EXPECT_EQ(TrilliumBenefitCalc(false, false, 1, &ben, &t1).calc(), 0.0);
}

TEST(OntarioChildBenefitEstimate, follows_children_and_income)
{
    struct Case
    {
        int children;
        double income, benefit;
    };
    const Case cases[] = {
        {2, 20000.0, 3018.0}, // 2 x 125.75 x 12
        {3, 23044.0, 4527.0},
        {2, 50000.0, 861.519892176}, // (251.5 - 26,956 x 0.006666667) x 12
        {1, 60000.0, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(OntarioChildBenefit().calc(c.children, c.income), c.benefit, tiny) << c.income;
}

} // namespace

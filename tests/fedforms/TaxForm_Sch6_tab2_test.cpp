#include "TaxForm_Sch6_tab2.h"

#include "PageHarness.h"
#include "TaxData_Sch6.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TaxForm_Sch6_QC_tab2.h"

#include <gtest/gtest.h>

namespace {

// A married person whose spouse also has the disability tax credit: the reduced phase-out rate.
template <class Page>
void calculateWithBothDisabled(PageHarness<Page, TaxData_Sch6> &p, int province)
{
    p.recalculate([province](TaxData_Sch6 &form) {
        form.mainProvince = province;
        form.maritalStatus = MaritalStatus::Married;
        form.fld_38100 = 1;
        form.fld_38101 = 0;
        form.fld_38102 = 0;
        form.fld_38103 = 0;
        form.fld_38104 = 0;
        form.fld_101and104 = 20000;
        form.fld_236 = 50000;
        form.Calculate01();
    });
}

TEST(TaxForm_Sch6_tab2, rates_show_four_decimals_and_second_displays_follow_their_lines)
{
    PageHarness<TaxForm_Sch6_tab2, TaxData_Sch6> p(2);
    calculateWithBothDisabled(p, Province::ON);
    EXPECT_EQ(p.amount("fld_dis_rate2")->text(), "0.0750");
    EXPECT_EQ(p.amount("fld_WITB_rate1")->text(), "0.2700");
    for (const char *copy : {"fld_temp27_1", "fld_after_dis_rate2_1", "fld_basicWITB_1"}) {
        const QString first = QString(copy).chopped(2);
        EXPECT_EQ(p.amount(copy)->text(), p.amount(qPrintable(first))->text()) << copy;
        EXPECT_FALSE(p.amount(copy)->isEnabled()) << copy;
    }
    // Lines 16 and 17 are the working income and the set's base amount at every calculation.
    for (const char *key : {"fld_temp16", "fld_baseamt_1", "fld_temp20"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
}

TEST(TaxForm_Sch6_tab2, the_provincial_pages_show_their_own_rates_and_take_no_typing_on_16_and_17)
{
    PageHarness<TaxForm_Sch6_NU_tab2, TaxData_Sch6> nunavut(2);
    calculateWithBothDisabled(nunavut, Province::NU);
    EXPECT_EQ(nunavut.amount("fld_dis_rate2")->text(), "0.0600");
    EXPECT_EQ(nunavut.amount("fld_WITB_rate2")->text(), "0.0800");
    EXPECT_EQ(nunavut.amount("fld_temp34_1")->text(), nunavut.amount("fld_temp34")->text());

    PageHarness<TaxForm_Sch6_AB_tab2, TaxData_Sch6> alberta(2);
    calculateWithBothDisabled(alberta, Province::AB);
    EXPECT_EQ(alberta.amount("fld_WITB_rate1")->text(), "0.2100");
    for (const char *key : {"fld_after_baseamt_1", "fld_temp22", "fld_temp22_1", "fld_WITB"})
        EXPECT_FALSE(alberta.amount(key)->isEnabled()) << key;
    EXPECT_FALSE(takesTyping(alberta.amount("fld_temp16")));
    EXPECT_FALSE(takesTyping(nunavut.amount("fld_baseamt_1")));

    // Quebec's couple: base 3600, rate 37.3 % (no dependant), 20 % for the supplement, whose
    // reduction is halved to 10 % as both spouses are eligible.
    PageHarness<TaxForm_Sch6_QC_tab2, TaxData_Sch6> quebec(2);
    calculateWithBothDisabled(quebec, Province::QC);
    EXPECT_EQ(quebec.amount("fld_baseamt_1")->text(), "3600.00");
    EXPECT_EQ(quebec.amount("fld_WITB_rate1")->text(), "0.3730");
    EXPECT_EQ(quebec.amount("fld_dis_rate1")->text(), "0.2000");
    EXPECT_EQ(quebec.amount("fld_dis_rate2")->text(), "0.1000");
    for (const char *key : {"fld_temp16", "fld_baseamt_1", "fld_temp21", "fld_baseamt_4"})
        EXPECT_FALSE(takesTyping(quebec.amount(key))) << key;
}

} // namespace

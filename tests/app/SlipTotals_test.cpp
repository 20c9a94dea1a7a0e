#include "STRUCT_SLIPDATA_CALCULATION.h"

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CSlipData_T4.h"
#include "CSlipData_T5007.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SlipRowPosting.h"
#include "SlipWithBoxPlaces.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"

#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using Totals = STRUCT_SLIPDATA_CALCULATION;
using FormSet = std::set<ENUMTYPE_FORM>;

// A person's return with nothing in it but what a test adds.
struct Person
{
    DependantInfoStruct dependants;
    IndividualTaxData data {MultiProvsTaxMgrMode_File, &dependants};
    FormSet forms;

    template <class Slip>
    Slip &add(ENUMTYPE_SLIP slipId)
    {
        STRUCT_SLIPDATA_ITEM_2004 *entry = data.NewSlipData(slipId, 0, 0);
        return dynamic_cast<Slip &>(*entry->data);
    }
    CTaxData_Form &add(ENUMTYPE_SLIP slipId) { return *data.NewSlipData(slipId, 0, 0)->data; }
    Totals totals()
    {
        Totals t;
        data.PrepareSlipsBeforeCalculate(t);
        for (const IndividualTaxData::CalledForm &form :
            IndividualTaxData::formsTheSlipsCallFor(t)) {
            if (form.needed)
                forms.insert(form.id);
        }
        return t;
    }
    void bornIn(int year)
    {
        auto *t1 = dynamic_cast<TaxData_T1New *>(data.GetFormData(1, true));
        ASSERT_NE(t1, nullptr);
        t1->fld_DOB = QDate(year, 6, 1);
    }
};

// Sets a slip's amount by its key, the way the slip page and the download reach it.
void setBox(CTaxData_Form &slip, const char *key, double value)
{
    auto *field = dynamic_cast<CFloatField *>(slip.FindField(key));
    ASSERT_NE(field, nullptr) << key;
    field->value = value;
}

} // namespace

TEST(SlipTotals, a_return_without_slips_keeps_the_initial_record_and_creates_no_form)
{
    Person person;
    person.forms = {42};
    const int formsBefore = person.data.GetCountOfForm(0);

    const Totals t = person.totals();
    EXPECT_TRUE(t.T4_allEIExempt);
    EXPECT_DOUBLE_EQ(t.T5007_MB_minBox14, 1.0);
    EXPECT_EQ(t.getT4Count(), 0);
    EXPECT_EQ(person.forms, FormSet {42});
    EXPECT_EQ(person.data.GetCountOfForm(0), formsBefore);

    QString html;
    QTextStream out(&html);
    EXPECT_EQ(person.data.getSlipSummary(out), 0);
    out.flush();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>There are totally 0 tax slip(s)</b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("tax slip:")));
}

// Box 105 (scholarships) and box 106 (death benefits) have their exemptions taken off the total
// of all T4A slips, not slip by slip.
TEST(SlipTotals, t4a_scholarship_and_death_benefit_exemptions_apply_to_the_total)
{
    struct T4A
    {
        double box105;
        int code; // box_105_edueligible: 0 "$500 deductible", 1 exempt, 2 regular, -1 none
        double box106;
        double box28;
    };
    struct Row
    {
        const char *why;
        std::vector<T4A> slips;
        double taxable105; // T4A_box105_taxable
        double line13000; // what the T4A rows post on line 13000
    };
    const Row rows[] = {
        {"800 with code 0: 800 - 500", {{800, 0, 0, 0}}, 300, 0},
        {"two of 400 with code 0: 800 - 500 once", {{400, 0, 0, 0}, {400, 0, 0, 0}}, 300, 0},
        {"300 with code 0 is under the exemption", {{300, 0, 0, 0}}, 0, 0},
        {"code 1 is fully exempt", {{800, 1, 0, 0}}, 0, 0},
        {"code 2 is taxable whole", {{800, 2, 0, 0}}, 800, 0},
        {"no choice counts as regular", {{800, -1, 0, 0}}, 800, 0},
        {"code 0 and code 2 together: 300 + 1000", {{800, 0, 0, 0}, {1000, 2, 0, 0}}, 1300, 0},
        {"box 106 of 12000: 2000 over the 10000 exemption", {{0, -1, 12000, 0}}, 0, 2000},
        {"box 106 of 10000 adds nothing", {{0, -1, 10000, 0}}, 0, 0},
        {"box 106 under the exemption never lowers box 28", {{0, -1, 4000, 300}}, 0, 300},
        {"two box 106 of 6000 and box 28 of 500: 500 + 12000 - 10000",
            {{0, -1, 6000, 500}, {0, -1, 6000, 0}},
            0,
            2500},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Person person;
        for (const T4A &s : row.slips) {
            auto &slip = person.add<TaxData_Slip_T4A>(Slip::T4A);
            slip.box_105 = s.box105;
            slip.box_105_edueligible = s.code;
            slip.box_106 = s.box106;
            slip.box_28 = s.box28;
        }
        const Totals t = person.totals();
        EXPECT_NEAR(t.T4A_box105_taxable, row.taxable105, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.of(13000), row.line13000, 1e-9);
    }
}

// Each box a row posts by itself, alone on a slip of a kind whose totals post by its rows, lands
// on its row's line, once, and on no other line the rows post.
TEST(SlipTotals, each_box_a_row_posts_lands_on_its_line_alone)
{
    for (const ENUMTYPE_SLIP kind : {Slip::T4,
             Slip::T4A,
             Slip::T4ARCA,
             Slip::RC62,
             Slip::T4RSP,
             Slip::T4FHSA,
             Slip::T4RIF,
             Slip::PRPP,
             Slip::T5006,
             Slip::T4AOAS,
             Slip::T4PS,
             Slip::T4AP,
             Slip::T3,
             Slip::T4E,
             Slip::T5013,
             Slip::T5007}) {
        SCOPED_TRACE(Global_Slips_Info[kind].shortName);
        Person person;
        CTaxData_Form &slip = person.add(kind);
        int posted = 0;
        const SlipBoxPlaces places = dynamic_cast<SlipWithBoxPlaces &>(slip).boxPlaces();
        for (const SlipBoxPlace &row : places) {
            if (!SlipRowPosting::postsItself(places, row))
                continue;
            SCOPED_TRACE(row.number);
            ++posted;
            slip.*row.box = 1000;
            const Totals t = person.totals();
            slip.*row.box = 0;
            for (const int line : SlipRowPosting::lines) {
                const bool onItsLine = line == row.lines[0]
                    || (line == row.lines[1] && !row.secondLineWorkedByTheReturn);
                EXPECT_NEAR(t.postedByTheRows.of(line), onItsLine ? 1000 : 0, 1e-9) << line;
            }
            // A person of no given age is under 65.
            EXPECT_EQ(t.postedByTheRows.annuitiesAt65 + t.postedByTheRows.otherPaymentsAt65, 0);
            // Tax deducted typed below 0 is none, on every slip that bears it.
            if (row.income == SlipIncome::TaxWithheld) {
                slip.*row.box = -1000;
                const Totals negative = person.totals();
                slip.*row.box = 0;
                EXPECT_EQ(negative.postedByTheRows.of(row.lines[0]), 0);
            }
        }
        EXPECT_GT(posted, 0);
    }
}

// The T4A's rows post line 13000 themselves, less what a check of the slip takes off: an amount
// in box 028 said to be included in another box, a box 030 said not to be income, and a
// registered Indian's COVID-19 benefits (box 197), exempt. Boxes 130 and 197 are earned income for
// child care. One slip: box 028 1,000, box 030 400, box 130 2,000, box 197 3,000.
TEST(SlipTotals, t4a_rows_post_line_13000_less_what_the_slips_checks_take_off)
{
    struct Row
    {
        const char *ticked; // the check ticked, or none
        double line13000;
        double earnedIncome;
        double exemptIncome;
    };
    const Row rows[] = {
        {nullptr, 6400, 5000, 0}, // 1,000 + 400 + 2,000 + 3,000
        {"box_28_included", 5400, 5000, 0},
        {"box_30_NotIncome", 6000, 5000, 0},
        {"box_isIndian", 3400, 2000, 3000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.ticked ? row.ticked : "no check");
        Person person;
        auto &slip = person.add<TaxData_Slip_T4A>(Slip::T4A);
        slip.box_28 = 1000;
        slip.box_30 = 400;
        slip.box_130 = 2000;
        slip.box_197 = 3000;
        if (row.ticked)
            *static_cast<CBoolField *>(slip.FindField(row.ticked)) = 1;
        const Totals t = person.totals();
        EXPECT_NEAR(t.postedByTheRows.of(13000), row.line13000, 1e-9);
        EXPECT_NEAR(t.line13000EarnedIncome(), row.earnedIncome, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.exemptOf<13000>(), row.exemptIncome, 1e-9);
    }
}

// Social assistance (T5007 box 10) goes to line 14400 and workers' compensation (box 11) to line
// 14500; a registered Indian's social assistance is exempt income instead, kept off line 14400.
// One slip: box 10 1,000, box 11 300.
TEST(SlipTotals, t5007_rows_post_lines_14400_and_14500_less_a_registered_indians_exempt_income)
{
    for (const bool indian : {false, true}) {
        SCOPED_TRACE(indian ? "registered Indian" : "no check");
        Person person;
        auto &slip = person.add<CSlipData_T5007>(Slip::T5007);
        slip.box_10 = 1000;
        slip.box_11 = 300;
        slip.fld_bIsIndian = indian ? 1 : 0;
        const Totals t = person.totals();
        EXPECT_NEAR(t.postedByTheRows.of(14400), indian ? 0 : 1000, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.exemptOf<14400>(), indian ? 1000 : 0, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.of(14500), 300, 1e-9);
        EXPECT_EQ(t.hasIndianExemptIncome, indian);
    }
}

// A partner reports their part of a partnership's other income (T5013 box 114) on line 13000:
// the rows post the box at the share the person claims, and the spouse's copy at the rest.
TEST(SlipTotals, a_t5013s_box_114_posts_line_13000_at_the_persons_share)
{
    Person person;
    auto &slip = person.add<TaxData_Slip_T5013>(Slip::T5013);
    slip.box_percent = 70;
    slip.box_114 = 1000;
    EXPECT_NEAR(person.totals().postedByTheRows.of(13000), 700, 1e-9); // 1,000 x 70 %

    Person spouse;
    spouse.add<TaxData_Slip_T5013>(Slip::T5013).SyncSharedData(&slip);
    EXPECT_NEAR(spouse.totals().postedByTheRows.of(13000), 300, 1e-9); // 1,000 x 30 %
}

// Income from T4A slips on which tax was withheld (supporting field 5345).
TEST(SlipTotals, t4a_income_with_tax_withheld_takes_the_scholarship_exemption_per_slip)
{
    struct T4A
    {
        double box22;
        double box16;
        int not5345;
        double box18;
        double box105;
        int code;
        double box28;
        double box107;
    };
    struct Row
    {
        const char *why;
        std::vector<T4A> slips;
        double incomeWithTax;
        double pensionTax;
    };
    const Row rows[] = {
        {"two taxed scholarships of 400: 500 off each, so nothing",
            {{100, 0, 0, 0, 400, 0, 0, 0}, {100, 0, 0, 0, 400, 0, 0, 0}},
            0,
            0},
        {"box 18 1000 + (800 - 500) + box 28 200 + box 107 300",
            {{100, 0, 0, 1000, 800, 0, 200, 300}},
            1800,
            0},
        {"no tax withheld", {{0, 0, 0, 1000, 0, -1, 0, 0}}, 0, 0},
        {"flag 5345 on a pension slip leaves it out; its tax is pension tax",
            {{100, 5000, 1, 1000, 0, -1, 0, 0}},
            0,
            100},
        {"flag 5345 without a pension does not", {{100, 0, 1, 1000, 0, -1, 0, 0}}, 1000, 0},
        {"exempt scholarship adds nothing", {{100, 0, 0, 0, 800, 1, 0, 0}}, 0, 0},
        {"regular scholarship adds all of it", {{100, 0, 0, 0, 800, 2, 0, 0}}, 800, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Person person;
        for (const T4A &s : row.slips) {
            auto &slip = person.add<TaxData_Slip_T4A>(Slip::T4A);
            slip.box_22 = s.box22;
            slip.box_16 = s.box16;
            slip.box_not_5345 = s.not5345;
            slip.box_18 = s.box18;
            slip.box_105 = s.box105;
            slip.box_105_edueligible = s.code;
            slip.box_28 = s.box28;
            slip.box_107 = s.box107;
        }
        const Totals t = person.totals();
        EXPECT_NEAR(t.T4A_incomeWithTax, row.incomeWithTax, 1e-9);
        EXPECT_NEAR(t.pensionTaxDeducted, row.pensionTax, 1e-9);
    }
}

// Three T4 slips: Quebec with CPP, Quebec with QPP only, Ontario above both 2023 maximums.
TEST(SlipTotals, t4_slips_are_totalled_and_counted_by_province_and_plan)
{
    Person person;
    auto &quebecCpp = person.add<CSlipData_T4>(Slip::T4);
    quebecCpp.box_prov = Province::QC;
    quebecCpp.box_14 = 50000;
    quebecCpp.box_16 = 2000;
    quebecCpp.box_tax_quebec = 5000;
    quebecCpp.box_22 = 1000;
    auto &quebecQpp = person.add<CSlipData_T4>(Slip::T4);
    quebecQpp.box_prov = Province::QC;
    quebecQpp.box_14 = 40000;
    quebecQpp.box_17 = 2000;
    quebecQpp.box_18 = 500;
    auto &ontario = person.add<CSlipData_T4>(Slip::T4);
    ontario.box_prov = Province::ON;
    ontario.box_14 = 70000;
    ontario.box_16 = 3754.45;
    ontario.box_18 = 1002.45;
    ontario.box_22 = 12000;

    const Totals t = person.totals();
    EXPECT_EQ(t.getT4Count(), 3);
    EXPECT_EQ(t.getNonQPPT4Count(), 2); // the Quebec slip with CPP counts as non-QPP
    EXPECT_NEAR(t.T4_box14, 160000, 1e-6);
    EXPECT_NEAR(t.T4_box14_QC, 90000, 1e-6);
    EXPECT_NEAR(t.T4_box14_outsideQC, 70000, 1e-6);
    EXPECT_NEAR(t.T4_box16, 5754.45, 1e-6); // 2000 + 3754.45
    EXPECT_NEAR(t.T4_box17, 2000, 1e-6);
    EXPECT_NEAR(t.T4_box18, 1502.45, 1e-6); // 500 + 1002.45
    EXPECT_NEAR(t.T4_box22, 13000, 1e-6);
    // Insurable earnings: 50000 + 40000 + 61500 (the Ontario slip's 70000 capped).
    EXPECT_NEAR(t.T4_box24, 151500, 1e-6);
    // Pensionable earnings: 50000 + 40000 + 66600 (capped); only the QPP-only slip is QPP.
    EXPECT_NEAR(t.T4_box26, 156600, 1e-6);
    EXPECT_NEAR(t.T4_box26_QPP, 40000, 1e-6);
    EXPECT_NEAR(t.T4_box26_CPP, 116600, 1e-6);
    EXPECT_NEAR(t.quebecTaxWithheld, 5000, 1e-6);
    EXPECT_NEAR(t.incomeWithQuebecTax, 50000, 1e-6);
    EXPECT_FALSE(t.T4_allEIExempt);
    // QPP contributions call for RC381, not Schedule 8; EI premiums for T2204.
    EXPECT_EQ(person.forms, (FormSet {23, 148}));

    // A second run (validation, the next pass) gives the same totals and no new forms.
    const int formsAfter = person.data.GetCountOfForm(0);
    const Totals again = person.totals();
    EXPECT_NEAR(again.T4_box26_CPP, 116600, 1e-6);
    EXPECT_EQ(person.data.GetCountOfForm(0), formsAfter);
}

// Each slip box that flows into a schedule makes that schedule exist and names it in the set.
TEST(SlipTotals, a_slip_total_that_needs_a_form_creates_it)
{
    struct Row
    {
        const char *why;
        std::function<void(Person &)> fill;
        FormSet expected;
    };
    const Row rows[] = {
        {"T3 capital gains: Schedule 3",
            [](Person &p) { setBox(p.add(Slip::T3), "box_21", 1000); },
            {4}},
        {"T3 capital gains under half a cent: nothing",
            [](Person &p) { setBox(p.add(Slip::T3), "box_21", 0.004); },
            {}},
        {"T3 taxable dividends: Schedule 4",
            [](Person &p) { setBox(p.add(Slip::T3), "box_32", 100); },
            {5}},
        {"T3 foreign tax paid: T2209",
            [](Person &p) { setBox(p.add(Slip::T3), "box_34", 100); },
            {35}},
        {"Quebec T4 with QPP: RC381 (and T2204 for its insurable earnings)",
            [](Person &p) {
                auto &s = p.add<CSlipData_T4>(Slip::T4);
                s.box_prov = Province::QC;
                s.box_14 = 30000;
                s.box_17 = 1500;
            },
            {23, 148}},
        {"Ontario T4 with CPP: Schedule 8 (and T2204)",
            [](Person &p) {
                auto &s = p.add<CSlipData_T4>(Slip::T4);
                s.box_prov = Province::ON;
                s.box_14 = 30000;
                s.box_16 = 1500;
            },
            {23, 150}},
        {"T4 donations: Schedule 9",
            [](Person &p) { setBox(p.add(Slip::T4), "box_46", 100); },
            {9}},
        {"T4 Indian-exempt income: T90",
            [](Person &p) { setBox(p.add(Slip::T4), "box_71", 500); },
            {171}},
        {"T5 interest: Schedule 4",
            [](Person &p) { setBox(p.add(Slip::T5), "box_9909", 100); },
            {5}},
        {"T5 capital gains dividends: Schedule 3",
            [](Person &p) { setBox(p.add(Slip::T5), "box_18", 100); },
            {4}},
        {"T5 foreign tax paid: T2209",
            [](Person &p) { setBox(p.add(Slip::T5), "box_16", 100); },
            {35}},
        {"T5 annuity of a person under 65: Schedule 4",
            [](Person &p) { setBox(p.add(Slip::T5), "box_19", 100); },
            {5}},
        {"T2202 fees: Schedule 11",
            [](Person &p) { setBox(p.add(Slip::T2202), "box_Fee_1", 1000); },
            {11}},
        {"RC210 advance CWB: Schedule 6",
            [](Person &p) { setBox(p.add(Slip::RC210), "box_10", 300); },
            {119}},
        {"T4RSP HBP withdrawal: Schedule 7",
            [](Person &p) { setBox(p.add(Slip::T4RSP), "box_27", 10000); },
            {7}},
        {"T4A RESP income: T1172",
            [](Person &p) { setBox(p.add(Slip::T4A), "box_40", 500); },
            {17}},
        {"T4A donations: Schedule 9",
            [](Person &p) { setBox(p.add(Slip::T4A), "box_46", 50); },
            {9}},
        {"T4FHSA contributions: Schedule 15",
            [](Person &p) { setBox(p.add(Slip::T4FHSA), "box_18", 8000); },
            {205}},
        {"T5013 capital gains: Schedule 3",
            [](Person &p) { setBox(p.add(Slip::T5013), "box_70", 100); },
            {4}},
        {"T5013 other investment income: Schedule 4",
            [](Person &p) { setBox(p.add(Slip::T5013), "box_146", 100); },
            {5}},
        {"T4PS capital gains: Schedule 3",
            [](Person &p) { setBox(p.add(Slip::T4PS), "box_34", 100); },
            {4}},
        {"T4PS foreign tax: T2209",
            [](Person &p) { setBox(p.add(Slip::T4PS), "box_39", 100); },
            {35}},
        {"T4PS dividends: Schedule 4",
            [](Person &p) { setBox(p.add(Slip::T4PS), "box_30", 100); },
            {5}},
        {"T4E exempt benefits: T90",
            [](Person &p) { p.add<TaxData_Slip_T4E>(Slip::T4E).box_IsIndian = 1; },
            {171}},
        {"T4A(P) exempt benefits: T90",
            [](Person &p) { p.add<TaxData_Slip_T4AP>(Slip::T4AP).box_IsIndian = 1; },
            {171}},
        {"T5007 exempt benefits: T90",
            [](Person &p) { p.add<CSlipData_T5007>(Slip::T5007).fld_bIsIndian = 1; },
            {171}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Person person;
        row.fill(person);
        person.totals();
        EXPECT_EQ(person.forms, row.expected);
        for (ENUMTYPE_FORM formId : row.expected)
            EXPECT_TRUE(person.data.HasForm(formId)) << formId;
    }
}

TEST(SlipTotals, trust_capital_gains_also_create_t936_without_naming_it)
{
    Person person;
    setBox(person.add(Slip::T3), "box_30", 2500);
    person.totals();
    EXPECT_EQ(person.forms, FormSet {4});
    EXPECT_TRUE(person.data.HasForm(32));
}

TEST(SlipTotals, a_form_that_cannot_be_had_is_still_named_and_ids_already_in_the_set_stay)
{
    Person person;
    // Two foreign tax credit forms already: a single one cannot be fetched.
    person.data.NewFormDataItem(35, person.data.GetNextUniqueID(), true, 0, true);
    person.data.NewFormDataItem(35, person.data.GetNextUniqueID(), true, 0, true);
    setBox(person.add(Slip::T3), "box_33", 100);
    person.forms = {42};

    person.totals();
    EXPECT_EQ(person.forms, (FormSet {35, 42}));
    EXPECT_EQ(person.data.GetCountOfForm(35), 2);
}

// Rules that keep a value across slips instead of adding.
TEST(SlipTotals, last_value_and_extreme_value_rules_do_not_add_up)
{
    {
        SCOPED_TRACE("T4E repayment rate: the last slip's, 20 not 30");
        Person person;
        person.add<TaxData_Slip_T4E>(Slip::T4E).box_7 = 10;
        person.add<TaxData_Slip_T4E>(Slip::T4E).box_7 = 20;
        EXPECT_DOUBLE_EQ(person.totals().T4E_box7, 20);
    }

    struct Mb
    {
        int prov;
        double box14;
    };
    struct MbRow
    {
        const char *why;
        std::vector<Mb> slips;
        double minBox14;
    };
    const MbRow mbRows[] = {
        {"0.5 lowers 1.0", {{3, 0.5}}, 0.5},
        {"0.5 then 0.6 keeps 0.5", {{3, 0.5}, {3, 0.6}}, 0.5},
        {"1.5 is clamped to 1 and leaves 1.0", {{3, 1.5}}, 1.0},
        {"a slip from Ontario does not count", {{9, 0.2}}, 1.0},
    };
    for (const MbRow &row : mbRows) {
        SCOPED_TRACE(row.why);
        Person person;
        for (const Mb &s : row.slips) {
            auto &slip = person.add<CSlipData_T5007>(Slip::T5007);
            slip.prov = s.prov;
            slip.box_14 = s.box14;
        }
        EXPECT_DOUBLE_EQ(person.totals().T5007_MB_minBox14, row.minBox14);
    }

    // T4A(P) months: the largest months of the slips paying retirement or disability benefits.
    // box_IsCPP holds 0 for the Canada plan, 1 for the Quebec plan and -1 when unanswered; no
    // contributions are due for the benefit months of either plan.
    struct Ap
    {
        double box14;
        double box16;
        int isCpp;
        double box21;
        double box23;
    };
    struct ApRow
    {
        const char *why;
        std::vector<Ap> slips;
        double max21, max21Qpp, max23, max23Qpp;
    };
    const ApRow apRows[] = {
        {"no benefit, no months", {{0, 0, 0, 5, 7}}, 0, 0, 0, 0},
        {"box_IsCPP 0 counts in every maximum", {{500, 0, 0, 3, 8}}, 3, 3, 8, 8},
        {"a Quebec plan slip counts in every maximum", {{500, 0, 1, 3, 8}}, 3, 3, 8, 8},
        {"an unanswered plan counts as the Canada plan", {{0, 400, -1, 4, 0}}, 4, 4, 0, 0},
        {"the largest of two slips", {{0, 400, 1, 6, 0}, {500, 0, 0, 2, 9}}, 6, 6, 9, 9},
    };
    for (const ApRow &row : apRows) {
        SCOPED_TRACE(row.why);
        Person person;
        for (const Ap &s : row.slips) {
            auto &slip = person.add<TaxData_Slip_T4AP>(Slip::T4AP);
            slip.box_14 = s.box14;
            slip.box_16 = s.box16;
            slip.box_IsCPP = s.isCpp;
            slip.box_21 = s.box21;
            slip.box_23 = s.box23;
        }
        const Totals t = person.totals();
        EXPECT_DOUBLE_EQ(t.T4AP_maxBox21, row.max21);
        EXPECT_DOUBLE_EQ(t.T4AP_maxBox21_QPP, row.max21Qpp);
        EXPECT_DOUBLE_EQ(t.T4AP_maxBox23, row.max23);
        EXPECT_DOUBLE_EQ(t.T4AP_maxBox23_QPP, row.max23Qpp);
    }
}

// Shares, currencies and partners' percentages.
TEST(SlipTotals, shared_and_foreign_slips_count_the_persons_part_in_dollars)
{
    struct Row
    {
        const char *why;
        std::function<void(Person &)> fill;
        double Totals::*total;
        double expected;
    };
    const Row rows[] = {
        {"T3 half share in US dollars at the default rate: 1000 x 1.3497 x 50%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T3>(Slip::T3);
                s.box_curcy_name = "USD";
                s.box_percent = 50;
                s.box_21 = 1000;
            },
            &Totals::T3_box21,
            674.85},
        {"T5 half share of box 10: 200 x 50%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5>(Slip::T5);
                s.box_percent = 50;
                s.box_10 = 200;
            },
            &Totals::T5_box10,
            100},
        {"T5 interest is boxes 9909 to 9912: 100 + 50",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5>(Slip::T5);
                s.box_9909 = 100;
                s.box_9910 = 50;
            },
            &Totals::T5_box13,
            150},
        {"T5013 foreign box 146 at 50%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5013>(Slip::T5013);
                s.box_percent = 50;
                s.box_146 = 200;
                s.box_m_isForeignSlip = 1;
            },
            &Totals::T5013_box146_foreign,
            100},
        {"T5013 Canadian box 146 at 50%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5013>(Slip::T5013);
                s.box_percent = 50;
                s.box_146 = 200;
            },
            &Totals::T5013_box146,
            100},
        {"T5013 box 107 at 70%: 1000 x 70%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5013>(Slip::T5013);
                s.box_percent = 70;
                s.box_23 = 1000;
            },
            &Totals::T5013_box23,
            700},
        {"the spouse's copy of a T5013 claimed at 70% takes the rest: 1000 x 30%",
            [](Person &p) {
                TaxData_Slip_T5013 edited;
                edited.box_percent = 70;
                edited.box_23 = 1000;
                p.add<TaxData_Slip_T5013>(Slip::T5013).SyncSharedData(&edited);
            },
            &Totals::T5013_box23,
            300},
        {"a T5013 claimed at 130% counts in full: 1000 x 100%",
            [](Person &p) {
                auto &s = p.add<TaxData_Slip_T5013>(Slip::T5013);
                s.box_percent = 130;
                s.box_23 = 1000;
            },
            &Totals::T5013_box23,
            1000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Person person;
        row.fill(person);
        EXPECT_NEAR(person.totals().*row.total, row.expected, 1e-6);
    }
}

// Line 11500's page: at 65 or older, or paid on the death of a spouse, annuities (T4A box 024,
// T4RIF boxes 16 and 20, T5 box 19), variable pension benefits (T4A box 133) and PRPP payments
// (T4A box 194) are pension income on line 11500; otherwise they are other income, line 13000.
// One slip of each: T4A 024 1,000, 133 200, 194 400; T5 19 300; T4RIF 16 2,000, 20 500.
TEST(SlipTotals, pension_amounts_split_on_age_65_of_the_persons_t1)
{
    struct Row
    {
        const char *why;
        int bornIn;
        const char *spouseDeath; // the slips' checks ticked, or none
        double annuities; // line 11500 worksheet, annuities: 1,000 + 2,000 + 500
        double otherPayments; // line 11500 worksheet, other slips: 200 + 400
        double line13000;
        double t5Box19Old, t5Box19Other;
    };
    const Row rows[] = {
        {"born 1950: 73 in 2023", 1950, nullptr, 3500, 600, 0, 300, 0},
        {"born 1980: 43 in 2023", 1980, nullptr, 0, 0, 4100, 0, 300},
        {"43, paid on the death of a spouse", 1980, "ticked", 3500, 600, 0, 0, 300},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Person person;
        person.bornIn(row.bornIn);
        CTaxData_Form &t4a = person.add(Slip::T4A);
        setBox(t4a, "box_24", 1000);
        setBox(t4a, "box_133", 200);
        setBox(t4a, "box_194", 400);
        setBox(person.add(Slip::T5), "box_19", 300);
        CTaxData_Form &rif = person.add(Slip::T4RIF);
        setBox(rif, "box_16", 2000);
        setBox(rif, "box_20", 500);
        if (row.spouseDeath) {
            *static_cast<CBoolField *>(t4a.FindField("box_spouseofdeath")) = 1;
            *static_cast<CBoolField *>(rif.FindField("box_spousedeath")) = 1;
        }
        const Totals t = person.totals();
        EXPECT_NEAR(t.postedByTheRows.annuitiesAt65, row.annuities, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.otherPaymentsAt65, row.otherPayments, 1e-9);
        EXPECT_NEAR(t.postedByTheRows.of(13000), row.line13000, 1e-9);
        EXPECT_DOUBLE_EQ(t.T5_box19_spouseDeceasedOr65, row.t5Box19Old);
        EXPECT_DOUBLE_EQ(t.T5_box19_other, row.t5Box19Other);
    }
}

// The Quebec income tax withheld (an RL slip's) counts by one rule on every kind of slip that
// bears it: a positive amount, with the income of the slip it was withheld on. Each row is one
// slip of 10,000 of income and 1,000 of Quebec tax.
TEST(SlipTotals, quebec_tax_withheld_counts_with_its_income_on_every_slip_that_bears_it)
{
    struct Row
    {
        ENUMTYPE_SLIP slip;
        const char *income;
        const char *quebecTax;
    };
    const Row rows[] = {
        {Slip::T4, "box_14", "box_tax_quebec"}, // employment in Quebec, RL-1 box E
        {Slip::T4E, "box_14", "box_23"},
        {Slip::T4AP, "box_14", "box_qc_tax"}, // box 20 totals its benefits
        {Slip::T4RIF, "box_16", "box_qc_tax"},
        {Slip::T4A, "box_28", "box_qc_tax"},
        {Slip::T4RSP, "box_22", "box_qc_tax"},
        {Slip::T4ARCA, "box_16", "box_qc_tax"},
        {Slip::T4FHSA, "box_22", "box_qc_tax"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Global_Slips_Info[row.slip].shortName);
        Person person;
        CTaxData_Form &slip = person.add(row.slip);
        if (auto *province = dynamic_cast<CIntField *>(slip.FindField("box_prov")))
            province->value = Province::QC;
        setBox(slip, row.income, 10000);
        setBox(slip, row.quebecTax, 1000);
        Totals t = person.totals();
        EXPECT_NEAR(t.quebecTaxWithheld, 1000, 1e-6);
        EXPECT_NEAR(t.incomeWithQuebecTax, 10000, 1e-6);

        // A box of 0 or less withholds nothing, on no income.
        setBox(slip, row.quebecTax, -50);
        t = person.totals();
        EXPECT_NEAR(t.quebecTaxWithheld, 0, 1e-6);
        EXPECT_NEAR(t.incomeWithQuebecTax, 0, 1e-6);
    }
}

// Boxes that go each into a total of their own: every box gets a different amount, so a box
// landing in a neighbour's total shows.
TEST(SlipTotals, each_plain_box_lands_in_its_own_total)
{
    struct Row
    {
        ENUMTYPE_SLIP slip;
        const char *key;
        double Totals::*total;
    };
    const Row rows[] = {
        {Slip::RC210, "box_10", &Totals::RC210_box10},
        {Slip::RC210, "box_11", &Totals::RC210_box11},
        {Slip::T4, "box_39", &Totals::T4_box39},
        {Slip::T4, "box_41", &Totals::T4_box41},
        {Slip::T4, "box_43", &Totals::T4_box43},
        {Slip::T4, "box_85", &Totals::T4_box85},
        {Slip::T4, "box_87", &Totals::T4_box87},
        {Slip::T4, "box_88", &Totals::T4_box88},
        {Slip::T4E, "box_15", &Totals::T4E_box15},
        {Slip::T4E, "box_18", &Totals::T4E_box18},
        {Slip::T4E, "box_17", &Totals::T4E_box17},
        {Slip::T4E, "box_20", &Totals::T4E_box20},
        {Slip::T4E, "box_21", &Totals::T4E_box21},
        {Slip::T4E, "box_30", &Totals::T4E_box30},
        {Slip::T4E, "box_33", &Totals::T4E_box33},
        {Slip::T4E, "box_36", &Totals::T4E_box36},
        {Slip::T4E, "box_37", &Totals::T4E_box37},
        {Slip::T4RSP, "box_25", &Totals::T4RSP_box25},
        {Slip::T4RSP, "box_27", &Totals::T4RSP_box27},
        {Slip::T4AOAS, "box_19", &Totals::T4AOAS_box19},
        {Slip::T4AOAS, "box_20", &Totals::T4AOAS_box20},
        {Slip::T4AOAS, "box_23", &Totals::T4AOAS_box23},
        {Slip::T4AP, "box_14", &Totals::T4AP_box14},
        {Slip::T4A, "box_20", &Totals::T4A_box20},
        {Slip::T4A, "box_40", &Totals::T4A_box40},
        {Slip::T4A, "box_46", &Totals::T4A_box46},
        {Slip::T4A, "box_48", &Totals::T4A_box48},
        {Slip::T4A, "box_106", &Totals::T4A_box106},
        {Slip::T4A, "box_107", &Totals::T4A_box107},
        {Slip::T4A, "box_128", &Totals::T4A_box128},
        {Slip::T4A, "box_135", &Totals::T4A_box135},
        {Slip::T4A, "box_202", &Totals::T4A_box202},
        {Slip::T4A, "box_204", &Totals::T4A_box204},
        {Slip::T5003, "box_11", &Totals::T5003_box11},
        {Slip::T5013, "box_101", &Totals::T5013_box101},
        {Slip::T5013, "box_103", &Totals::T5013_box103},
        {Slip::T5013, "box_104", &Totals::T5013_box104},
        {Slip::T5013, "box_23", &Totals::T5013_box23},
        {Slip::T5013, "box_108", &Totals::T5013_box108},
        {Slip::T5013, "box_50", &Totals::T5013_box50},
        {Slip::T5013, "box_51_1", &Totals::T5013_box51_1},
        {Slip::T5013, "box_52_1", &Totals::T5013_box52_1},
        {Slip::T5013, "box_55", &Totals::T5013_box55},
        {Slip::T5013, "box_56", &Totals::T5013_box56},
        {Slip::T5013, "box_57", &Totals::T5013_box57},
        {Slip::T5013, "box_210", &Totals::T5013_box210},
        {Slip::T5013, "box_70", &Totals::T5013_box70},
        {Slip::T4RIF, "box_24", &Totals::T4RIF_box24},
        {Slip::T4PS, "box_24", &Totals::T4PS_box24},
        {Slip::T4PS, "box_25", &Totals::T4PS_box25},
        {Slip::T4PS, "box_26", &Totals::T4PS_box26},
        {Slip::T4PS, "box_30", &Totals::T4PS_box30},
        {Slip::T4PS, "box_31", &Totals::T4PS_box31},
        {Slip::T4PS, "box_32", &Totals::T4PS_box32},
        {Slip::T4PS, "box_34", &Totals::T4PS_box34},
        {Slip::T4PS, "box_35", &Totals::T4PS_box35},
        {Slip::T4PS, "box_37", &Totals::T4PS_box37},
        {Slip::T4PS, "box_38", &Totals::T4PS_box38},
        {Slip::T4PS, "box_39", &Totals::T4PS_box39},
        {Slip::T4PS, "box_41", &Totals::T4PS_box41},
        {Slip::T4ARCA, "box_12", &Totals::T4ARCA_box12},
        {Slip::T4ARCA, "box_17", &Totals::T4ARCA_box17},
        {Slip::PRPP, "box_EmployeeAmtCurYear", &Totals::PRPP_employeeCurYear},
        {Slip::PRPP, "box_EmployeeAmtPriorYear", &Totals::PRPP_employeePriorYear},
        {Slip::PRPP, "box_EmployeeAmtExemptIncCurYear", &Totals::PRPP_employeeExemptCurYear},
        {Slip::PRPP, "box_EmployeeAmtExemptIncPriorYear", &Totals::PRPP_employeeExemptPriorYear},
        {Slip::T4FHSA, "box_18", &Totals::T4FHSA_box18},
        {Slip::T4FHSA, "box_20", &Totals::T4FHSA_box20},
        {Slip::T4FHSA, "box_30", &Totals::T4FHSA_box30},
        {Slip::T4FHSA, "box_32", &Totals::T4FHSA_box32},
        {Slip::T4FHSA, "box_34", &Totals::T4FHSA_box34},
        {Slip::T4FHSA, "box_36", &Totals::T4FHSA_box36},
        {Slip::T4FHSA, "box_38", &Totals::T4FHSA_box38},
    };

    // One slip of each kind holds all of its rows' boxes at once.
    Person person;
    std::map<ENUMTYPE_SLIP, CTaxData_Form *> slips;
    double amount = 0;
    for (const Row &row : rows) {
        CTaxData_Form *&slip = slips[row.slip];
        if (!slip) {
            slip = &person.add(row.slip);
            // Employment income above every box the T4's own rules cap at it.
            if (row.slip == Slip::T4)
                setBox(*slip, "box_14", 1000000);
            // T4E box 14 must hold its parts, or the slip raises it.
            if (row.slip == Slip::T4E)
                setBox(*slip, "box_14", 1000000);
        }
        setBox(*slip, row.key, amount += 1);
    }
    const Totals t = person.totals();
    amount = 0;
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(t.*row.total, amount += 1) << "slip " << row.slip << " " << row.key;
}

namespace {

// The (amount, label) pairs of each summary table, in order.
std::vector<std::vector<std::pair<QString, QString>>> summaryTables(const QString &html)
{
    std::vector<std::vector<std::pair<QString, QString>>> tables;
    static const QRegularExpression tableRe(QStringLiteral("<table[^>]*>(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rowRe(
        QStringLiteral("<tr>\\s*<td>(.*?)</td>\\s*<td>(.*?)</td>\\s*<td>(.*?)</td>\\s*</tr>"));
    for (auto table = tableRe.globalMatch(html); table.hasNext();) {
        tables.emplace_back();
        const QString body = table.next().captured(1);
        for (auto row = rowRe.globalMatch(body); row.hasNext();) {
            const auto cells = row.next();
            EXPECT_TRUE(cells.captured(3).isEmpty());
            tables.back().emplace_back(cells.captured(1), cells.captured(2));
        }
    }
    return tables;
}

} // namespace

TEST(SlipTotals, the_summary_lists_t3_t4_t4a_and_t5_totals_of_the_slips_held)
{
    Person person;
    // T3 death benefits of 12000: 2000 over the 10000 exemption are income.
    setBox(person.add(Slip::T3), "box_35", 12000);
    auto &secondT3 = person.add<TaxData_Slip_T3>(Slip::T3);
    secondT3.box_22 = 1234.5;
    secondT3.box_23 = 100;
    secondT3.box_32 = 138;
    auto &employment = person.add<CSlipData_T4>(Slip::T4);
    employment.box_prov = Province::ON;
    employment.box_14 = 55000;
    employment.box_16 = 3000;
    employment.box_18 = 900;
    employment.box_22 = 8000;
    setBox(person.add(Slip::T4A), "box_20", 10);
    setBox(person.add(Slip::RC62), "box_10", 10);

    QString html;
    QTextStream out(&html);
    EXPECT_EQ(person.data.getSlipSummary(out), 0);
    out.flush();

    EXPECT_TRUE(
        html.startsWith(QStringLiteral("*this summary is only for purpose of return "
                                       "preparation check, not accurate/full*<br><br>\n"
                                       "<b>There are totally 5 tax slip(s)</b><br><br>\n")));
    const int t3 = html.indexOf(QStringLiteral("<br><br>T3 tax slip: 2 <br>"));
    const int t4 = html.indexOf(QStringLiteral("<br><br>T4 tax slip: 1 <br>\n"));
    const int t4a = html.indexOf(QStringLiteral("<br><br>T4A tax slip: 1 <br>"));
    EXPECT_TRUE(t3 > 0 && t4 > t3 && t4a > t4) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("T5 tax slip")));
    // Every slip counted is listed: the RC62 too, after the kinds with tables.
    EXPECT_GT(html.indexOf(QStringLiteral("<br><br>RC62 tax slip: 1 <br>\n")), t4a)
        << html.toStdString();

    using Table = std::vector<std::pair<QString, QString>>;
    const auto tables = summaryTables(html);
    ASSERT_EQ(tables.size(), 3u) << html.toStdString();
    const Table t3Table = {{"Amounts", "Totalled into"},
        {"100.00", "Actual non-eligible dividend"},
        {"138.00", "Taxable non-eligible dividend"},
        {"0.00", "Tax credit of non-eligible dividend"},
        {"3,234.50", "Total Income"}, // 1234.50 + (12000 - 10000)
        {"0.00", "Actual eligible dividend"},
        {"0.00", "Taxable eligible dividend"},
        {"0.00", "Tax credit of eligible dividend"}};
    EXPECT_EQ(tables[0], t3Table);
    const Table t4Table = {{"Amounts", "Totalled into"},
        {"55,000.00", "Total Income"},
        {"3,000.00", "CPP Payment"},
        {"0.00", "QPP Payment"},
        {"900.00", "EI Payment"},
        {"8,000.00", "Income Tax Withheld"}};
    EXPECT_EQ(tables[1], t4Table);
    EXPECT_EQ(tables[2], (Table {{"Amounts", "Totalled into"}}));
}

TEST(SlipTotals, each_summary_table_replaces_what_the_text_held)
{
    Totals t;
    t.T5_box13 = 1234567.891;
    t.T5_box10 = -42;
    CString html("left over");
    EXPECT_EQ(t.getSlipSummary_T5(html), 0);
    const QString text = html.toQString();
    EXPECT_FALSE(text.contains(QStringLiteral("left over")));
    const auto tables = summaryTables(text);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 8u);
    EXPECT_EQ(
        tables[0][1], std::make_pair(QString("-42.00"), QString("Actual non-eligible dividend")));
    EXPECT_EQ(tables[0][4], std::make_pair(QString("1,234,567.89"), QString("Interest income")));
}

#include "SlipBoxPlace.h"

#include "CFamilyTaxData.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Schedule_3.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "KindsOfReturn.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "SlipBoxRows.h"
#include "SlipOffTheReturn.h"
#include "SlipWithBoxPlaces.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace slipBoxRows;

constexpr double cent = 0.01;

IndividualTaxData &filerOf(CFamilyTaxData &family)
{
    return *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
}

TaxData_T1New &t1Of(IndividualTaxData &person)
{
    return dynamic_cast<TaxData_T1New &>(*person.GetFormData(Form::T1, false));
}

// What a row's words name: the T1 lines, their five-digit numbers (a box's number has three
// digits at most, a form's line of its own one or two), and apart from them the forms whose lines
// they name ("line 17400 of Schedule 3", "line 17400 or line 17600 of Schedule 3", "line 43300
// of Form T2209", "line 1 of your Schedule 9").
struct Named
{
    std::set<int> lines;
    std::set<std::string> forms;
};

Named namedIn(const char *words)
{
    Named named;
    static const std::regex line(
        R"(\b(\d{5}|line \d{1,2})\b(?: or line \d{5})*(?: of (?:your |the )?(Schedule \d+|Form (T\d{4}))\b)?)");
    const std::string text(words);
    for (auto at = std::sregex_iterator(text.begin(), text.end(), line);
         at != std::sregex_iterator();
         ++at) {
        if ((*at)[3].matched)
            named.forms.insert((*at)[3].str());
        else if ((*at)[2].matched)
            named.forms.insert((*at)[2].str());
        else if (std::isdigit(static_cast<unsigned char>((*at)[1].str()[0])))
            named.lines.insert(std::stoi((*at)[1].str()));
    }
    return named;
}

// The boxes the words take off the row's box: "minus any amount shown in box 18", "subtract any
// amount in box 31".
std::vector<std::string> subtractedIn(const char *words)
{
    static const std::regex less(
        R"((?:[Ss]ubtract|minus) (?:any|the) amount (?:shown )?in box (\d+))");
    std::vector<std::string> boxes;
    const std::string text(words);
    for (auto at = std::sregex_iterator(text.begin(), text.end(), less);
         at != std::sregex_iterator();
         ++at)
        boxes.push_back((*at)[1].str());
    return boxes;
}

// The T1 line a form the words name carries the box's amount to: the row is carried through that
// form. A foreign row reaches Form T2209 through its foreign income instead, not a line of its own.
const std::map<std::string, int> kFormsCarriedTo
    = {{"Schedule 3", 12700}, {"Schedule 9", 34900}, {"T2209", 0}};

// The T1's lines of business, professional, commission, farming and fishing income, each net line
// with the gross line printed beside it.
const std::map<int, int> kGrossBesideNet
    = {{13500, 13499}, {13700, 13699}, {13900, 13899}, {14100, 14099}, {14300, 14299}};

// The slips not all of whose rows carry the CRA's words yet: a row without them is read against
// the program only, by the sweep.
const std::set<ENUMTYPE_SLIP> kSlipsNotYetWorded = {Slip::T4,
    Slip::T4A,
    Slip::T4AP,
    Slip::T4RSP,
    Slip::T4E,
    Slip::T4RIF,
    Slip::T5,
    Slip::T3,
    Slip::T5003,
    Slip::T5013,
    Slip::T4PS,
    Slip::T4ARCA,
    Slip::T5006,
    Slip::RC210,
    Slip::MBShelter,
    Slip::PRPP,
    Slip::T4FHSA};

} // namespace

// Each amount box of a slip class (each field with a box number) has its row of where it goes,
// and a box a kind of return keeps off is one of them: a box added without a row fails here.
TEST(SlipBoxPlace, every_amount_box_of_a_slip_that_lists_its_boxes_has_one_row)
{
    const std::vector<ENUMTYPE_SLIP> slips = slipsOffered();
    EXPECT_NE(std::find(slips.begin(), slips.end(), Slip::NR4), slips.end());
    for (const ENUMTYPE_SLIP kind : slips) {
        SCOPED_TRACE(Global_Slips_Info[kind].shortName);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, Province::ON);
        CTaxData_Form &slip = addSlip(person, kind);
        const SlipBoxPlaces places = placesOf(slip);
        EXPECT_FALSE(places.empty()) << "a slip that lists none of its boxes";
        std::set<const CFloatField *> listed;
        std::set<const CFloatField *> claimed;
        for (const SlipBoxPlace &row : places) {
            SCOPED_TRACE(row.number);
            EXPECT_TRUE(listed.insert(&(slip.*row.box)).second) << "a box with two rows";
            if (row.claimed)
                claimed.insert(&(slip.*row.claimed));
            // A foreign row reads the box, or the person's share of it, that it hangs on.
            if (row.isForeign) {
                EXPECT_EQ(row.foreign.incomeBox, std::stoi(row.number));
                EXPECT_TRUE(row.foreign.income == row.box || row.foreign.income == row.claimed)
                    << "foreign income read from another box";
            }
            EXPECT_TRUE(row.informationOnly || row.form || row.lines[0] != 0)
                << "a row that names no line";
        }
        for (CField *field : slip.fields()) {
            const auto *box = dynamic_cast<const CFloatField *>(field);
            if (!box || dynamic_cast<const CPercentField *>(field) || field->GetCode() == 0)
                continue;
            EXPECT_TRUE(listed.count(box)) << "box " << field->GetCode() << " has no row";
        }
        // A row kept off may read the holder's share of a box, worked from it: never stored, or
        // named by the row of the box it is worked from.
        const std::vector<CField *> &stored = slip.fields();
        // A kind with foreign boxes names their country and payer in stored boxes of its own: the
        // totals find the country's T2209 by them.
        const auto foreign = [](const SlipBoxPlace &row) {
            return row.isForeign;
        };
        if (std::any_of(places.begin(), places.end(), foreign)) {
            const SlipForeignCountryBoxes named
                = dynamic_cast<const SlipWithBoxPlaces &>(slip).foreignCountryBoxes();
            const auto isStored = [&stored](const CField *field) {
                return std::find(stored.begin(), stored.end(), field) != stored.end();
            };
            EXPECT_TRUE(named.country && isStored(named.country)) << "foreign boxes of no country";
            EXPECT_TRUE(named.payer && isStored(named.payer)) << "foreign boxes of no payer";
            EXPECT_TRUE(named.kept);
        }
        for (const SlipBoxOffTheReturn &off : offTheReturnOf(slip)) {
            const CFloatField *box = &(slip.*off.income);
            if (std::find(stored.begin(), stored.end(), box) == stored.end())
                continue;
            EXPECT_TRUE(listed.count(box) || claimed.count(box))
                << "kept off without a row: " << off.number;
        }
    }
}

// A true non-resident with an Ontario T4 of 30,000 and workers' compensation of 10,000: s. 115(1)
// taxes the employment income only, and Schedule A counts the benefit as Canadian income not on
// the return. Net world income 40,000, of which the 30,000 of net income is 75 %: the 90 % test
// of Schedule B is not met.
TEST(SlipBoxPlace, a_true_non_residents_workers_compensation_stands_on_schedule_a_alone)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = filerOf(family);
    startSingleReturn(person, Province::NonResident);
    CTaxData_Form &t4 = addSlip(person, Slip::T4);
    ASSERT_TRUE(setAmount(&t4, "box_14", 30000.0));
    dynamic_cast<CIntField &>(*t4.FindField("box_prov")) = Province::ON;
    ASSERT_TRUE(setAmount(&addSlip(person, Slip::T5007), "box_10", 10000.0));
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(person);
    EXPECT_NEAR(t1.fld_144.value, 0.0, cent); // line 14400
    EXPECT_NEAR(t1.fld_250.value, 0.0, cent); // line 25000
    EXPECT_NEAR(t1.fld_236.value, 30000.0, cent); // line 23600
    auto &scheduleA = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
    EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, 10000.0, cent);
    EXPECT_NEAR(scheduleA.fld_NetWorldInc.value, 40000.0, cent);
    EXPECT_FALSE(scheduleA.isF350MaybeRate90());
}

// A post-doctoral fellowship (T4A box 210) is taxable in full on line 13010, beside a scholarship
// of box 105 (code "regular"), whose own 2,000 joins it: 12,000.
TEST(SlipBoxPlace, a_post_doctoral_fellowship_is_taxed_on_line_13010)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = filerOf(family);
    startSingleReturn(person, Province::ON);
    CTaxData_Form &t4a = addSlip(person, Slip::T4A);
    ASSERT_TRUE(setAmount(&t4a, "box_210", 10000.0));
    ASSERT_TRUE(setAmount(&t4a, "box_105", 2000.0));
    dynamic_cast<CIntField &>(*t4a.FindField("box_105_edueligible")) = 2;
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(person);
    EXPECT_NEAR(t1.fld_13010.value, 12000.0, cent); // line 13010
    EXPECT_NEAR(t1.fld_150.value, 12000.0, cent); // line 15000
}

// An Ontarian's T4 of a volunteer firefighter: box 14 20,000 and the exempt 1,000 of box 87. Line
// 10100's page: with the exemption, box 14 alone on line 10100 and box 87 on line 10105, which
// total income does not add; with the volunteer firefighters' amount (line 31220, 3,000) instead,
// boxes 87 and 14 together on line 10100, 21,000, and nothing on line 10105.
TEST(SlipBoxPlace, an_emergency_volunteers_exempt_part_goes_to_line_10105_or_10100)
{
    for (const bool firefightersAmount : {false, true}) {
        SCOPED_TRACE(firefightersAmount ? "the firefighters' amount" : "the exemption");
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, Province::ON);
        CTaxData_Form &t4 = addSlip(person, Slip::T4);
        ASSERT_TRUE(setAmount(&t4, "box_14", 20000.0));
        ASSERT_TRUE(setAmount(&t4, "box_87", 1000.0));
        dynamic_cast<CIntField &>(*t4.FindField("box_prov")) = Province::ON;
        t1Of(person).fld_ws_b31220 = firefightersAmount ? 1 : 0;
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(person);
        EXPECT_NEAR(t1.fld_101.value, firefightersAmount ? 21000.0 : 20000.0, cent); // line 10100
        EXPECT_NEAR(t1.fld_10105.value, firefightersAmount ? 0.0 : 1000.0, cent); // line 10105
        EXPECT_NEAR(t1.fld_150.value, firefightersAmount ? 21000.0 : 20000.0, cent); // line 15000
        EXPECT_NEAR(t1.fld_31220.value, firefightersAmount ? 3000.0 : 0.0, cent); // line 31220
    }
}

// Self-employed commissions (T4A box 020) of 20,000 to an Ontarian born in 1980, with no statement
// of commission income: gross and net commissions are the box, lines 13899 and 13900, and line
// 15000 20,000. Schedule 8 Part 4 on the 16,500 above the 3,500 exemption: 11.9 %, 1,963.50, on
// line 42100; half its base part (9.9 %), 816.75, on line 31000; the other half and the enhanced
// part (2 %, 330.00), 1,146.75, on line 22200; line 23600 20,000 - 1,146.75 = 18,853.25. A
// statement of commission income reports the commissions with their expenses in the box's stead:
// here it holds none, and no line moves.
TEST(SlipBoxPlace, self_employed_commissions_reach_lines_13899_and_13900)
{
    for (const bool withStatement : {false, true}) {
        SCOPED_TRACE(withStatement ? "with a commission statement" : "the slip alone");
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, Province::ON);
        ASSERT_TRUE(setAmount(&addSlip(person, Slip::T4A), "box_20", 20000.0));
        if (withStatement) {
            auto &statement = dynamic_cast<TaxData_T2125_New &>(
                *person.NewFormDataItem(Form::T2125_COMMISSION, 0, true, 0, true)->data);
            statement.fld_percentowner = 100.0;
            statement.fld_iProv = Province::ON;
        }
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(person);
        const double commissions = withStatement ? 0.0 : 20000.0;
        EXPECT_NEAR(t1.fld_166.value, commissions, cent); // line 13899
        EXPECT_NEAR(t1.fld_139.value, commissions, cent); // line 13900
        EXPECT_NEAR(t1.fld_150.value, commissions, cent); // line 15000
        EXPECT_NEAR(t1.fld_421.value, withStatement ? 0.0 : 1963.5, cent); // line 42100
        EXPECT_NEAR(t1.fld_222.value, withStatement ? 0.0 : 1146.75, cent); // line 22200
        EXPECT_NEAR(t1.fld_310.value, withStatement ? 0.0 : 816.75, cent); // line 31000
        EXPECT_NEAR(t1.fld_236.value, withStatement ? 0.0 : 18853.25, cent); // line 23600
    }
}

// RESP accumulated income payments (T4A box 040) of 10,000 to a resident of Ontario: other income
// on line 13000, and Form T1172's additional tax, 20 % of the 10,000 none of which went to an
// RRSP, on line 41800. Taxable income 10,000 bears 1,500 at 15 %, which the basic personal amount
// (15,000 × 15 % = 2,250) takes away: line 42000 is the 2,000 alone.
TEST(SlipBoxPlace, accumulated_income_payments_bear_the_additional_tax_on_line_41800)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = filerOf(family);
    startSingleReturn(person, Province::ON);
    ASSERT_TRUE(setAmount(&addSlip(person, Slip::T4A), "box_40", 10000.0));
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(person);
    EXPECT_NEAR(t1.fld_130.value, 10000.0, cent); // line 13000
    EXPECT_NEAR(t1.fld_418.value, 2000.0, cent); // line 41800
    EXPECT_NEAR(t1.fld_fedtax.value, 2000.0, cent); // line 42000
}

// A T4PS's foreign non-business income (box 37, 4,000) is part of its other employment income
// (box 35, 10,000), and its foreign capital gains (box 38, 2,000) part of its capital gains (box
// 34, 6,000). A resident keeps both parts on the lines: line 10400 10,000, line 12700 half of
// 6,000. A true non-resident is taxed on the employment income less its foreign part, line 10400
// 6,000, and not on the capital gains, which the plan allocates as the employee's own (s. 144(4)):
// line 12700 0, and Schedule A counts half of 4,000 as Canadian income, and the foreign parts
// (4,000 and half of 2,000) as foreign income.
TEST(SlipBoxPlace, a_t4ps_foreign_part_kept_off_comes_off_the_box_it_is_part_of)
{
    struct Case
    {
        const char *name;
        int province;
        double line10400, line12700, canadianOnScheduleA, foreignOnScheduleA;
    };
    const Case cases[] = {
        {"a resident of Ontario", Province::ON, 10000.0, 3000.0, 0.0, 0.0},
        {"a true non-resident", Province::NonResident, 6000.0, 0.0, 2000.0, 5000.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, c.province);
        CTaxData_Form &t4ps = addSlip(person, Slip::T4PS);
        for (const auto &[box, value] : {std::pair {"box_35", 10000.0},
                 {"box_37", 4000.0},
                 {"box_34", 6000.0},
                 {"box_38", 2000.0}})
            ASSERT_TRUE(setAmount(&t4ps, box, value));
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(person);
        EXPECT_NEAR(t1.fld_104.value, c.line10400, cent); // line 10400
        EXPECT_NEAR(t1.fld_127.value, c.line12700, cent); // line 12700
        if (auto *scheduleA
            = dynamic_cast<TaxData_SchA_B *>(person.GetFormData(Form::SCHA_B, false))) {
            EXPECT_NEAR(scheduleA->fld_CanIncSlips.value, c.canadianOnScheduleA, cent);
            EXPECT_NEAR(scheduleA->fld_OutIncSlips.value, c.foreignOnScheduleA, cent);
        } else {
            EXPECT_EQ(c.foreignOnScheduleA, 0.0);
        }
    }
}

// The interest and dividends of a partnership with a non-resident partner bear Part XIII tax
// (s. 212(13.1)), and a profit sharing plan's dividends are the employee's own (s. 144(8)): a
// true non-resident's T1 and a section 217 return, whose election covers neither, leave them off
// and Schedule A counts their actual amounts as Canadian income; the partnership's business in
// Ontario stays on line 12200.
//   T5013: box 104 20,000; box 128 interest 1,000; boxes 129 and 130, 1,000 paid and 1,150
//     taxable; boxes 132 and 133, 1,000 paid and 1,380 taxable. Lines 12000, 12010, 12100 and
//     40425 are 0, line 15000 20,000, Schedule A's Canadian income 3,000. Net world income
//     23,000, of which 20,000 is 86.96 %: short of 90 %, the basic personal amount is not
//     claimed, and line 42000 is 20,000 × 15 % = 3,000.
//   T4PS: boxes 24 and 25, 1,000 paid and 1,150 taxable; boxes 30 and 31, 1,000 paid and 1,380
//     taxable: no line, Schedule A's Canadian income 2,000, no tax.
TEST(SlipBoxPlace, a_non_residents_slip_interest_and_dividends_stay_off_the_return)
{
    struct Case
    {
        const char *name;
        ENUMTYPE_SLIP slip;
        std::vector<std::pair<const char *, double>> boxes;
        double line12200, line15000, canadianOnScheduleA, line42000;
    };
    const Case cases[] = {
        {"a partnership's",
            Slip::T5013,
            {{"box_104", 20000.0},
                {"box_50", 1000.0},
                {"box_51", 1000.0},
                {"box_51_1", 1150.0},
                {"box_52", 1000.0},
                {"box_52_1", 1380.0}},
            20000.0,
            20000.0,
            3000.0,
            3000.0},
        {"a profit sharing plan's",
            Slip::T4PS,
            {{"box_24", 1000.0}, {"box_25", 1150.0}, {"box_30", 1000.0}, {"box_31", 1380.0}},
            0.0,
            0.0,
            2000.0,
            0.0},
    };
    for (const Case &c : cases) {
        for (const KindOfReturn &kind : kindsOfReturn) {
            if (kind.kind != ReturnKind::NonResident && kind.kind != ReturnKind::Section217)
                continue;
            SCOPED_TRACE(std::string(c.name) + " on " + kind.name);
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            IndividualTaxData &person = filerOf(family);
            kind.start(person);
            CTaxData_Form &slip = addSlip(person, c.slip);
            for (const auto &[box, value] : c.boxes)
                ASSERT_TRUE(setAmount(&slip, box, value));
            if (auto *t5013 = dynamic_cast<TaxData_Slip_T5013 *>(&slip))
                t5013->box_placeOfBusiness = Province::ON;
            family.Calculate(-1, nullptr);

            TaxData_T1New &t1 = t1Of(person);
            EXPECT_NEAR(t1.fld_12000.value, 0.0, cent); // line 12000
            EXPECT_NEAR(t1.fld_12010.value, 0.0, cent); // line 12010
            EXPECT_NEAR(t1.fld_121.value, 0.0, cent); // line 12100
            EXPECT_NEAR(t1.fld_122.value, c.line12200, cent); // line 12200
            EXPECT_NEAR(t1.fld_150.value, c.line15000, cent); // line 15000
            EXPECT_NEAR(t1.fld_40425.value, 0.0, cent); // line 40425
            EXPECT_NEAR(t1.fld_fedtax.value, c.line42000, cent); // line 42000
            auto &scheduleA
                = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
            EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, c.canadianOnScheduleA, cent);
        }
    }
}

// A T3's death benefits are part of its other income (box 26), the part the 10,000 exemption
// covers given in box 35: box 26 of 15,000 with box 35 of 10,000 is 5,000 of other income on
// line 13000, and 5,000 of Canadian income on a true non-resident's Schedule A. With a pension of
// 3,000 in box 26 too (box 31, line 11500), 2,000 is left for line 13000. A box 35 of 12,000 in a
// box 26 left empty stands for both: 2,000 above the exemption.
TEST(SlipBoxPlace, a_t3s_death_benefits_count_once_within_box_26)
{
    struct Case
    {
        const char *name;
        double box26, box31, box35, line13000, line11500;
    };
    const Case cases[] = {
        {"death benefits within other income", 15000.0, 0.0, 10000.0, 5000.0, 0.0},
        {"a pension beside them", 15000.0, 3000.0, 10000.0, 2000.0, 3000.0},
        {"box 26 left empty", 0.0, 0.0, 12000.0, 2000.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const int province : {Province::ON, Province::NonResident}) {
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            IndividualTaxData &person = filerOf(family);
            startSingleReturn(person, province);
            CTaxData_Form &t3 = addSlip(person, Slip::T3);
            ASSERT_TRUE(setAmount(&t3, "box_26", c.box26));
            ASSERT_TRUE(setAmount(&t3, "box_31", c.box31));
            ASSERT_TRUE(setAmount(&t3, "box_35", c.box35));
            family.Calculate(-1, nullptr);

            TaxData_T1New &t1 = t1Of(person);
            if (province == Province::ON) {
                EXPECT_NEAR(t1.fld_130.value, c.line13000, cent); // line 13000
                EXPECT_NEAR(t1.fld_115.value, c.line11500, cent); // line 11500
                continue;
            }
            EXPECT_NEAR(t1.fld_130.value, 0.0, cent);
            auto &scheduleA
                = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
            EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, c.line13000 + c.line11500, cent);
        }
    }
}

// Chart 1 of line 12700's pages sends a T3's box 21 gains (less box 30) and its box 37 insurance
// segregated fund capital losses to line 17600 of Schedule 3. Box 21 of 3,000 and box 37 of 1,000:
// line 17600 2,000, line 12700 1,000 on a resident's return. A true non-resident's return keeps
// both off, the loss with the gains it lowers (they are not of taxable Canadian property), and
// counts them on Schedule A: (3,000 - 1,000) x 50 % = 1,000, where it counted the gains alone
// (1,500). Its line 17600 stays 0.
TEST(SlipBoxPlace, a_t3s_segregated_fund_loss_lowers_the_gains_it_stands_with)
{
    for (const int province : {Province::ON, Province::NonResident}) {
        SCOPED_TRACE(province);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, province);
        CTaxData_Form &t3 = addSlip(person, Slip::T3);
        ASSERT_TRUE(setAmount(&t3, "box_21", 3000.0));
        ASSERT_TRUE(setAmount(&t3, "box_37", 1000.0));
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(person);
        auto *schedule3
            = dynamic_cast<CTaxData_Schedule_3 *>(person.GetFormData(Form::SCH3, false));
        if (province == Province::ON) {
            ASSERT_NE(schedule3, nullptr);
            EXPECT_NEAR(schedule3->fld_17600.value, 2000.0, cent);
            EXPECT_NEAR(t1.fld_127.value, 1000.0, cent); // line 12700
            continue;
        }
        // Nothing is left for Schedule 3, which the return then need not hold.
        EXPECT_NEAR(schedule3 ? schedule3->fld_17600.value : 0.0, 0.0, cent);
        EXPECT_NEAR(t1.fld_127.value, 0.0, cent);
        auto &scheduleA = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
        EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, 1000.0, cent);
    }
}

// Line 13000 takes "the total of the amounts shown in box 106 of your T4A slips and box 26 of your
// T3 slips less any exemption to a maximum of $10,000": one exemption for all the slips, whose
// death benefits a true non-resident's Schedule A counts as Canadian income above it all the same.
// A section 217 election reports the T4As' on Schedule C and line 13000 and leaves the T3's off;
// the slips take the exemption in their order, the T4As' first here.
//   T4A box 106 15,000 and a T3's death benefits 15,000: 30,000 - 10,000 = 20,000; on a section
//     217 return the T4A's 5,000, and the T3's 15,000 off.
//   Two T4As of 8,000: 16,000 - 10,000 = 6,000, all of it the T4As'.
//   A T4A of 4,000 and a T3's 8,000: 12,000 - 10,000 = 2,000; the T4A's 0, and the T3's 8,000
//     less the 6,000 left of the exemption off.
TEST(SlipBoxPlace, the_death_benefits_of_all_slips_share_one_exemption)
{
    struct Case
    {
        const char *name;
        std::vector<double> t4aBox106;
        double t3DeathBenefits; // box 26 and its box 35
        double line13000;
        double t4asElected; // a section 217 return's Schedule C and line 13000
    };
    const Case cases[] = {
        {"a T4A's and a T3's", {15000.0}, 15000.0, 20000.0, 5000.0},
        {"two T4As'", {8000.0, 8000.0}, 0.0, 6000.0, 6000.0},
        {"a T4A's and a T3's, each under the exemption", {4000.0}, 8000.0, 2000.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const int province : {Province::ON, Province::NonResident, Province::Section217}) {
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            IndividualTaxData &person = filerOf(family);
            startSingleReturn(person, province);
            for (const double box106 : c.t4aBox106)
                ASSERT_TRUE(setAmount(&addSlip(person, Slip::T4A), "box_106", box106));
            if (isNonZeroAmount(c.t3DeathBenefits)) {
                CTaxData_Form &t3 = addSlip(person, Slip::T3);
                ASSERT_TRUE(setAmount(&t3, "box_26", c.t3DeathBenefits));
                ASSERT_TRUE(setAmount(&t3, "box_35", c.t3DeathBenefits));
            }
            family.Calculate(-1, nullptr);

            TaxData_T1New &t1 = t1Of(person);
            if (province == Province::ON) {
                EXPECT_NEAR(t1.fld_130.value, c.line13000, cent); // line 13000
                continue;
            }
            auto &scheduleA
                = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
            const double elected = province == Province::Section217 ? c.t4asElected : 0.0;
            EXPECT_NEAR(t1.fld_130.value, elected, cent);
            EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, c.line13000 - elected, cent);
            if (province == Province::Section217) {
                auto &scheduleC
                    = dynamic_cast<TaxData_SchC &>(*person.GetFormData(Form::SCHC, false));
                EXPECT_NEAR(scheduleC.fld_DeathBenefit.value, elected, cent);
            }
        }
    }
}

// Adult basic education tuition assistance (T4A box 196) is part of the scholarships of box 105:
// line 25600 deducts the part of it line 13010 taxes. Box 105 of 10,000 taxed whole, of which
// 4,000 is box 196: 13010 10,000 and 25600 4,000. Box 105 of 4,000, all of it box 196, with the
// 500 scholarship exemption: 3,500 on both. Exempt in full: nothing on either.
TEST(SlipBoxPlace, adult_basic_education_assistance_is_deducted_as_far_as_it_is_taxed)
{
    struct Case
    {
        const char *name;
        int code;
        double box105, box196, line13010, line25600;
    };
    const Case cases[] = {
        {"taxed whole", 2, 10000.0, 4000.0, 10000.0, 4000.0},
        {"past the 500 exemption", 0, 4000.0, 4000.0, 3500.0, 3500.0},
        {"exempt", 1, 4000.0, 4000.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, Province::ON);
        CTaxData_Form &t4a = addSlip(person, Slip::T4A);
        ASSERT_TRUE(setAmount(&t4a, "box_105", c.box105));
        ASSERT_TRUE(setAmount(&t4a, "box_196", c.box196));
        dynamic_cast<CIntField &>(*t4a.FindField("box_105_edueligible")) = c.code;
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(person);
        EXPECT_NEAR(t1.fld_13010.value, c.line13010, cent); // line 13010
        EXPECT_NEAR(t1.fld_256.value, c.line25600, cent); // line 25600
    }
}

// Each row of a worded slip carries the CRA's own sentence for its box, and its lines are the
// lines those words name (with the lines of the box it is part of, which a part reaches too);
// words that name no line make the row information only, or a part of the box they name. A row
// whose line is not the words' fails here, whatever the program does with it; a slip is worded
// whole, or named among those that are not yet.
TEST(SlipBoxPlace, each_row_goes_where_the_cras_words_for_its_box_say)
{
    for (const ENUMTYPE_SLIP kind : slipsOffered()) {
        SCOPED_TRACE(Global_Slips_Info[kind].shortName);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = filerOf(family);
        startSingleReturn(person, Province::ON);
        const SlipBoxPlaces rows = placesOf(addSlip(person, kind));
        const bool worded = !kSlipsNotYetWorded.count(kind);
        const bool wordedWhole = std::all_of(
            rows.begin(), rows.end(), [](const SlipBoxPlace &row) { return row.words; });
        EXPECT_EQ(wordedWhole, worded) << "the list of slips not yet worded whole is out of date";
        for (const SlipBoxPlace &row : rows) {
            SCOPED_TRACE(std::string("box ") + row.number);
            if (!row.words)
                continue;
            ASSERT_NE(row.source, SlipBoxPlace::Source::None);
            std::set<int> reached;
            for (const auto &partOf : linesOfItsBox(rows, row))
                reached.insert(partOf.first);
            std::set<int> expected = reached;
            for (const int line : row.lines) {
                if (line != 0)
                    reached.insert(line);
            }
            if (row.taxLine != 0)
                reached.insert(row.taxLine);
            if (row.lineAt65 != 0)
                reached.insert(row.lineAt65);
            if (row.grossLine != 0)
                reached.insert(row.grossLine);
            if (row.creditLine != 0) {
                EXPECT_TRUE(row.informationOnly) << "a credit worked on its line posts nothing";
                reached.insert(row.creditLine);
            }
            const Named named = namedIn(row.words);
            expected.insert(named.lines.begin(), named.lines.end());
            // The T1 prints a business income's gross beside its net line: words that name the
            // net line let the row reach the gross too.
            for (const auto &[net, gross] : kGrossBesideNet) {
                if (named.lines.count(net) && reached.count(gross))
                    expected.insert(gross);
            }
            for (const std::string &form : named.forms) {
                SCOPED_TRACE(form);
                const auto carried = kFormsCarriedTo.find(form);
                ASSERT_NE(carried, kFormsCarriedTo.end()) << "a form whose T1 line is not said";
                if (form == "T2209" && row.isForeign)
                    continue;
                EXPECT_EQ(row.form ? std::string(row.form) : std::string(), form)
                    << "words naming a line of a form the row is not carried through";
                if (carried->second != 0)
                    expected.insert(carried->second);
            }
            EXPECT_EQ(reached, expected) << row.words;
            if (row.partOf) {
                EXPECT_NE(std::string(row.words).find(std::string("box ") + row.partOf),
                    std::string::npos)
                    << "part of a box its words do not name";
            }
            // Words that take another box off this one on a T1 line make it a box taken less its
            // parts (a form the row goes through takes the boxes as its own lines say).
            for (const std::string &part : subtractedIn(row.words)) {
                if (part == row.number || row.form)
                    continue;
                SCOPED_TRACE("less box " + part);
                EXPECT_TRUE(row.lessItsParts) << "a box its words take less a part of it";
                const SlipBoxPlace *partRow = rows.find(part.c_str());
                ASSERT_NE(partRow, nullptr);
                EXPECT_STREQ(partRow->partOf, row.number);
            }
            if (named.lines.empty() && named.forms.empty() && !row.partOf) {
                EXPECT_TRUE(row.informationOnly) << "words that name no line: " << row.words;
            }
            if (row.source == SlipBoxPlace::Source::NotOnTheSlip) {
                EXPECT_TRUE(row.informationOnly);
            }
        }
    }
}

// A person 65 or older at the end of the year (born 1950, an Ontarian) reports an annuity, a
// RRIF payment or an annuity's accrued income as pension income: each box alone, 10,000, moves
// line 11500 by 10,000 where its row names a line at 65, and not the line a younger person's
// payment reaches (line 13000, or line 12100 for a T5's box 19).
TEST(SlipBoxPlace, a_box_whose_line_turns_on_age_reaches_its_line_at_65)
{
    constexpr double amount = 10000.0;
    std::set<ENUMTYPE_SLIP> turningOnAge;
    for (const ENUMTYPE_SLIP kind : slipsOffered()) {
        CFamilyTaxData emptyFamily {MultiProvsTaxMgrMode_File};
        IndividualTaxData &emptyPerson = filerOf(emptyFamily);
        startSingleReturn(emptyPerson, Province::ON, "Ann", QDate(1950, 6, 1));
        const SlipBoxPlaces rows = placesOf(addSlip(emptyPerson, kind));
        emptyFamily.Calculate(-1, nullptr);
        const std::map<int, double> before = t1Lines(t1Of(emptyPerson));
        for (const SlipBoxPlace &row : rows) {
            if (row.lineAt65 == 0)
                continue;
            turningOnAge.insert(kind);
            SCOPED_TRACE(std::string(Global_Slips_Info[kind].shortName) + " box " + row.number);
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            IndividualTaxData &person = filerOf(family);
            startSingleReturn(person, Province::ON, "Ann", QDate(1950, 6, 1));
            row.typedField(addSlip(person, kind)) = amount;
            family.Calculate(-1, nullptr);
            const std::map<int, double> after = t1Lines(t1Of(person));
            EXPECT_NEAR(after.at(row.lineAt65) - before.at(row.lineAt65), amount, cent);
            for (const int line : row.lines) {
                if (line != 0 && line != row.lineAt65) {
                    EXPECT_NEAR(after.at(line) - before.at(line), 0.0, cent) << "line " << line;
                }
            }
        }
    }
    EXPECT_EQ(turningOnAge, (std::set<ENUMTYPE_SLIP> {Slip::T4A, Slip::T4RIF, Slip::T5}));
}

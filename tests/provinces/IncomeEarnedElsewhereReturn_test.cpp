// Income earned in a jurisdiction other than the return's own, through the real provincial
// libraries: Form T2203 gives each province the income earned there, that province's tax is
// worked on it, and income earned outside the provinces bears the 48 % surtax.
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CSlipData_T4.h"
#include "CStringField.h"
#include "IndividualTaxData.h"
#include "MathUtils.h"
#include "PlaceOfBusiness.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double cent = 0.005;

TaxData_T1New &t1Of(IndividualTaxData &person)
{
    return *dynamic_cast<TaxData_T1New *>(person.GetFormData(Form::T1, false));
}

TaxData_T2203 *t2203Of(IndividualTaxData &person)
{
    return dynamic_cast<TaxData_T2203 *>(person.GetFormData(Form::T2203, false));
}

IndividualTaxData &startReturn(CFamilyTaxData &family, ENUMTYPE_PROVINCE jurisdiction)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    IndividualTaxData &filer = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(filer, jurisdiction);
    return filer;
}

// A statement of the form given with a net income of 60,000 (line 9946, here all of it from its
// line 9974), carried on at the place its province box names.
CTaxData_Form &addStatement(IndividualTaxData &person, Form::Multiple form, int place)
{
    CTaxData_Form &statement = *person.NewFormDataItem(form, 0, true, 0, true)->data;
    const char *placeKey = form == Form::T1163 ? "fld_farmsteadprov" : "fld_iProv";
    dynamic_cast<CIntField &>(*statement.FindField(placeKey)).value = place;
    EXPECT_TRUE(setAmount(&statement, "fld_9974", 60000.0));
    return statement;
}

struct StatementKind
{
    const char *name;
    Form::Multiple form;
};

std::string kindName(const ::testing::TestParamInfo<StatementKind> &row)
{
    std::string name;
    for (const char *p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class StatementInAProvince : public ::testing::TestWithParam<StatementKind>
{ };

// A true non-resident's business carried on in Toronto, whatever its statement: all the income is
// earned in Ontario, so the return files ON428 without T2203, Ontario taxes all of it and nothing
// bears the surtax. Worked by hand from
// the 2023 lines, each entered in cents: federal tax on 60,000, 53,359 x 15 % = 8,003.85 plus
// 6,641 x 20.5 % = 1,361.405 (1,361.41) = 9,365.26, less the basic personal amount 15,000 x 15 %
// = 2,250: line 42900 7,115.26, line 42000 the same. Ontario: 49,231 x 5.05 % = 2,486.17 plus
// 10,769 x 9.15 % = 985.3635 (985.36) = 3,471.53, less 11,865 x 5.05 % = 599.1825 (599.18):
// 2,872.35. A non-resident self-employed pays no CPP on it. Without T2203 line 42000 would be
// 7,115.26 plus the surtax 48 % of it, 3,415.32: 10,530.58.
TEST_P(StatementInAProvince, gives_its_province_its_income_and_that_provinces_tax)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &filer = startReturn(family, Province::NonResident);
    t1Of(filer).fld_177 = 0;
    addStatement(filer, GetParam().form, Province::ON);
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(filer);
    EXPECT_EQ(t2203Of(filer), nullptr);
    CTaxData_Form *on428 = filer.GetFormData(Form::ON428, false);
    ASSERT_NE(on428, nullptr);
    EXPECT_NEAR(t1.fld_236.value, 60000.0, cent);
    EXPECT_NEAR(t1.fld_429.value, 7115.26, cent);
    EXPECT_NEAR(t1.fld_nonresi_surtax.value, 0.0, cent);
    EXPECT_NEAR(t1.fld_fedtax.value, 7115.26, cent);
    EXPECT_NEAR(amountOf(on428, "fld_ontax"), 2872.35, cent);
    EXPECT_NEAR(t1.fld_428.value, 2872.35, cent);
}

INSTANTIATE_TEST_SUITE_P(Statements,
    StatementInAProvince,
    ::testing::Values(StatementKind {"business", Form::T2125},
        StatementKind {"commissions", Form::T2125_COMMISSION},
        StatementKind {"farming", Form::T2042},
        StatementKind {"fishing", Form::T2121},
        StatementKind {"AgriStability farming", Form::T1163}),
    kindName);

// An Ontario resident whose business (T2125, net income 60,000) is carried on in Calgary: T2203
// gives Alberta all of it and Alberta works its tax. Self-employed CPP on 60,000 - 3,500 =
// 56,500: the base half 4.95 % = 2,796.75 (line 31000) and the enhanced 2 % = 1,130, line 22200
// 3,926.75; net income 56,073.25. T2203 line 2 (60,000) is held to line 1, so Alberta's column
// 56,073.25, 100 %, and Ontario's 0. Federal tax on 56,073.25: 8,003.85 + 2,714.25 x 20.5 % =
// 556.42125 (556.42) = 8,560.27, less (15,000 + 2,796.75) x 15 % = 2,669.5125 (2,669.51): line
// 42900 5,890.76, no surtax. Alberta: 56,073.25 x 10 % = 5,607.325 (5,607.33) less (21,003 +
// 2,796.75) x 10 % = 2,379.975 (2,379.98): 3,227.35, all of it Alberta's. Ontario's share of its
// tax is 0 %, but a resident of Ontario at the end of the year pays the health premium on all
// the taxable income (ON428 line 89): 600 between 48,600 and 72,000. Line 42800 3,827.35.
TEST(IncomeEarnedElsewhere, a_residents_business_in_another_province_works_that_provinces_tax)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &filer = startReturn(family, Province::ON);
    addStatement(filer, Form::T2125, Province::AB);
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(filer);
    TaxData_T2203 *t2203 = t2203Of(filer);
    ASSERT_NE(t2203, nullptr);
    ASSERT_NE(filer.GetFormData(Form::AB428, false), nullptr);
    EXPECT_NEAR(t1.fld_236.value, 56073.25, cent);
    EXPECT_NEAR(t2203->fld_5218_AB.value, 56073.25, cent);
    EXPECT_NEAR(t2203->fld_AlocIncPercent_AB.value, 100.0, 1e-9);
    EXPECT_NEAR(t2203->fld_5215_ON.value, 0.0, cent);
    EXPECT_NEAR(t1.fld_429.value, 5890.76, cent);
    EXPECT_NEAR(t1.fld_nonresi_surtax.value, 0.0, cent);
    EXPECT_NEAR(t2203->fld_ab_tax.value, 3227.35, cent);
    EXPECT_NEAR(t2203->fld_on_tax.value, 600.0, cent);
    EXPECT_NEAR(t1.fld_428.value, 3827.35, cent);
}

// An Ontario resident whose only income is a business carried on in France (T2125, "Outside
// Canada", net 20,000) that paid 3,000 of French tax (the person's own T2209). Income earned
// outside Canada bears the surtax: T2203 gives it its column, and line 6 of the T2209 is the part
// of T2203's line 10 that applies to France. Self-employed CPP on 16,500: line 31000 816.75,
// line 22200 816.75 + 330 = 1,146.75, net income 18,853.25, all of it earned outside Canada
// (line 2, 20,000, held to line 1): Ontario's column 0 %, and no health premium at 20,000 or less.
// Federal tax 18,853.25 x 15 % = 2,827.9875 (2,827.99) less (15,000 + 816.75) x 15 % = 2,372.5125
// (2,372.51): line 42900 455.48; T2203 line 10 48 % x 455.48 x 100 % = 218.6304. T2209 line 5
// 20,000 / 18,853.25 x 455.48 = 483.18; France's 20,000 is more than the 18,853.25 the surtax
// falls on, so line 6 is the whole surtax, 218.6304 (not 231.93); line 7 701.81; line 8 455.48 +
// 218.63 = 674.11 = line 10; line 11 the least of 3,000, 701.81 and 674.11: 674.11 = line 12 =
// line 40500, which takes all of line 42900 and the surtax: line 42000 0.
TEST(IncomeEarnedElsewhere, a_residents_business_abroad_bears_the_surtax_its_t2209_credits)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &filer = startReturn(family, Province::ON);
    CTaxData_Form &business = addStatement(filer, Form::T2125, PlaceOfBusiness::kOutsideCanada);
    ASSERT_TRUE(setAmount(&business, "fld_9974", 20000.0));
    auto &france = dynamic_cast<TaxData_T2209_2036 &>(
        *filer.NewFormDataItem(Form::T2209, 0, true, 0, true)->data);
    static_cast<CStringField &>(france.fld_Country) = "France";
    france.fld_ws_434.fld_ws_4_other = 3000.0;
    france.fld_ws_439.fld_ws_bsincome_other = 20000.0;
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(filer);
    TaxData_T2203 *t2203 = t2203Of(filer);
    ASSERT_NE(t2203, nullptr);
    EXPECT_NEAR(t1.fld_236.value, 18853.25, cent);
    EXPECT_NEAR(t2203->fld_5222_OT.value, 18853.25, cent);
    EXPECT_NEAR(t2203->fld_AlocIncPercent_OT.value, 100.0, 1e-9);
    EXPECT_NEAR(t1.fld_429.value, 455.48, cent);
    EXPECT_NEAR(t1.fld_nonresi_surtax.value, 218.6304, cent);
    EXPECT_NEAR(france.fld_5.value, 483.18, cent);
    EXPECT_NEAR(france.fld_6.value, 218.6304, cent);
    EXPECT_NEAR(france.fld_7.value, 701.81, cent);
    EXPECT_NEAR(france.fld_line10.value, 674.11, cent);
    EXPECT_NEAR(france.fld_ForeignTC.value, 674.11, cent);
    EXPECT_NEAR(t1.fld_405.value, france.fld_ForeignTC.value, cent);
    EXPECT_NEAR(t1.fld_fedtax.value, 0.0, cent);
    EXPECT_NEAR(t1.fld_428.value, 0.0, cent);
}

// A partner's business income is earned where the partnership's permanent establishment is, a
// limited partner's as well: the place the T5013 slip names for it. A slip of box 104 60,000,
// all of it the person's, and nothing else. Worked by hand from the 2023 lines:
// - A true non-resident's partnership in Ontario: as the statement in Toronto above, T2203 gives
//   Ontario the 60,000 (100 %): line 42900 7,115.26, no surtax, Ontario 2,872.35.
// - The same slip naming no place, as every slip of an older file: the income stays the
//   return's own, outside the provinces, as before: no T2203, line 42900 7,115.26, the surtax 48 %
//   of it 3,415.3248, line 42000 10,530.58.
// - An Ontario resident born in 1950 (past 70: no CPP) whose partnership is abroad: T2203 gives
//   the outside-Canada column the 60,000 (100 %). Federal tax 9,365.26 less (15,000 + the age
//   amount 8,396 - 15 % x (60,000 - 42,335) = 5,746.25) x 15 % = 3,111.9375 (3,111.94): line
//   42900 6,253.32; T2203 line 10 48 % x 6,253.32 x 100 % = 3,001.5936; line 42000 6,253.32 +
//   3,001.59 = 9,254.91. Ontario's share is 0 %, but a resident of Ontario at the end of the
//   year pays the health premium on the taxable income: 600 at 60,000 (line 42800).
// - A slip ticked as from a foreign country is placed as any other: its business income goes by
//   the place the slip names, the tick moving its box 146 alone.
// - A limited partner's farming (box 101) and fishing (box 103) income is business income of the
//   partnership's place as box 104's is, on line 14100 or 14300: the same figures.
TEST(IncomeEarnedElsewhere, a_partnerships_business_is_earned_where_its_permanent_establishment_is)
{
    using T5013 = TaxData_Slip_T5013;
    const struct
    {
        const char *name;
        CFloatField T5013::*box;
        CFloatField TaxData_T1New::*line;
        ENUMTYPE_PROVINCE jurisdiction;
        int place;
        bool foreignSlip;
        bool t2203;
        double ontario;
        double outsideCanada;
        double line42900;
        double surtax;
        double line42000;
        double line42800;
    } cases[] = {
        // All of it earned in Ontario: Ontario's own form, no T2203.
        {"a true non-resident's partnership in Ontario",
            &T5013::box_104,
            &TaxData_T1New::fld_122,
            Province::NonResident,
            Province::ON,
            false,
            false,
            0.0,
            0.0,
            7115.26,
            0.0,
            7115.26,
            2872.35},
        {"a true non-resident's partnership in Ontario, from a foreign country",
            &T5013::box_104,
            &TaxData_T1New::fld_122,
            Province::NonResident,
            Province::ON,
            true,
            false,
            0.0,
            0.0,
            7115.26,
            0.0,
            7115.26,
            2872.35},
        {"a true non-resident's partnership that names no place",
            &T5013::box_104,
            &TaxData_T1New::fld_122,
            Province::NonResident,
            Province::None,
            false,
            false,
            0.0,
            0.0,
            7115.26,
            3415.3248,
            10530.58,
            0.0},
        {"a true non-resident's partnership that names no place, from a foreign country",
            &T5013::box_104,
            &TaxData_T1New::fld_122,
            Province::NonResident,
            Province::None,
            true,
            false,
            0.0,
            0.0,
            7115.26,
            3415.3248,
            10530.58,
            0.0},
        {"an Ontario resident's partnership abroad",
            &T5013::box_104,
            &TaxData_T1New::fld_122,
            Province::ON,
            PlaceOfBusiness::kOutsideCanada,
            false,
            true,
            0.0,
            60000.0,
            6253.32,
            3001.5936,
            9254.91,
            600.0},
        {"a true non-resident's farming partnership in Ontario",
            &T5013::box_101,
            &TaxData_T1New::fld_141,
            Province::NonResident,
            Province::ON,
            false,
            false,
            0.0,
            0.0,
            7115.26,
            0.0,
            7115.26,
            2872.35},
        {"a true non-resident's fishing partnership that names no place",
            &T5013::box_103,
            &TaxData_T1New::fld_143,
            Province::NonResident,
            Province::None,
            false,
            false,
            0.0,
            0.0,
            7115.26,
            3415.3248,
            10530.58,
            0.0},
        {"an Ontario resident's farming partnership abroad",
            &T5013::box_101,
            &TaxData_T1New::fld_141,
            Province::ON,
            PlaceOfBusiness::kOutsideCanada,
            false,
            true,
            0.0,
            60000.0,
            6253.32,
            3001.5936,
            9254.91,
            600.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &filer = startReturn(family, c.jurisdiction);
        if (c.jurisdiction == Province::NonResident)
            t1Of(filer).fld_177 = 0;
        else
            t1Of(filer).fld_DOB = QDate(1950, 3, 14);
        auto &slip
            = dynamic_cast<TaxData_Slip_T5013 &>(*filer.NewSlipData(Slip::T5013, 0, 0)->data);
        slip.box_name = "Lakeshore Ventures LP";
        slip.*c.box = 60000.0;
        slip.box_placeOfBusiness = c.place;
        slip.box_m_isForeignSlip = c.foreignSlip;
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(filer);
        TaxData_T2203 *t2203 = t2203Of(filer);
        ASSERT_EQ(t2203 != nullptr, c.t2203);
        EXPECT_NEAR((t1.*c.line).value, 60000.0, cent);
        EXPECT_NEAR(t1.fld_236.value, 60000.0, cent);
        if (t2203) {
            EXPECT_NEAR(t2203->fld_5215_ON.value, c.ontario, cent);
            EXPECT_NEAR(t2203->fld_5222_OT.value, c.outsideCanada, cent);
        }
        EXPECT_EQ(filer.GetFormData(Form::ON428, false) != nullptr, isPositiveAmount(c.line42800));
        EXPECT_NEAR(t1.fld_429.value, c.line42900, cent);
        EXPECT_NEAR(t1.fld_nonresi_surtax.value, c.surtax, cent);
        EXPECT_NEAR(t1.fld_fedtax.value, c.line42000, cent);
        EXPECT_NEAR(t1.fld_428.value, c.line42800, cent);
    }
}

// A partnership's farming income placed abroad leaves the rest of the partnership slips' income
// to the return's own province: an Ontario resident with a T5013 of box 101 60,000 whose
// permanent establishment is outside Canada and one of box 104 20,000 that names no place.
// T2203 line 2 80,000: outside Canada 60,000 (75 %), Ontario 20,000 (25 %).
TEST(IncomeEarnedElsewhere, farming_placed_abroad_leaves_line_12200_to_the_own_province)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &filer = startReturn(family, Province::ON);
    t1Of(filer).fld_DOB = QDate(1950, 3, 14);
    const struct
    {
        CFloatField TaxData_Slip_T5013::*box;
        double amount;
        int place;
    } slips[] = {{&TaxData_Slip_T5013::box_101, 60000.0, PlaceOfBusiness::kOutsideCanada},
        {&TaxData_Slip_T5013::box_104, 20000.0, Province::None}};
    for (const auto &s : slips) {
        auto &slip
            = dynamic_cast<TaxData_Slip_T5013 &>(*filer.NewSlipData(Slip::T5013, 0, 0)->data);
        slip.box_name = "Lakeshore Ventures LP";
        slip.*s.box = s.amount;
        slip.box_placeOfBusiness = s.place;
    }
    family.Calculate(-1, nullptr);

    TaxData_T2203 *t2203 = t2203Of(filer);
    ASSERT_NE(t2203, nullptr);
    EXPECT_NEAR(t2203->fld_BusiInc.value, 80000.0, cent);
    EXPECT_NEAR(t2203->fld_5222_OT.value, 60000.0, cent);
    EXPECT_NEAR(t2203->fld_5215_ON.value, 20000.0, cent);
}

// Employment is earned in the province where its duties were done only by a person not resident
// in Canada (Regulation 2602): a true non-resident's T4, and a section 217 return's, which the
// election leaves as without it, give that province the income and its tax, on its own form
// where that province is the only one (no T2203); Quebec, whose share only T2203 works,
// which has no library here, earns the federal abatement. A deemed resident lived in no
// province (s. 250(1)): the surtax falls on it all. A T4 of 50,000 (box 14): federal tax 50,000 x
// 15 % = 7,500 less (15,000 + the Canada employment amount 1,368) x 15 % = 2,455.20, line 42900
// 5,044.80. Ontario: 769 x 9.15 % = 70.3635 (70.36) + 2,486.17 = 2,556.53 less 599.18 =
// 1,957.35. Quebec: the abatement 16.5 % x 5,044.80 = 832.392. The surtax 48 % x 5,044.80 =
// 2,421.504.
TEST(IncomeEarnedElsewhere, employment_is_earned_where_it_was_done_only_by_a_non_resident)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE jurisdiction;
        int line17700;
        ENUMTYPE_PROVINCE employedIn;
        bool t2203;
        double surtax, line42800, line44000;
    } cases[] = {
        {"a non-resident employed in Ontario",
            Province::NonResident,
            0,
            Province::ON,
            false,
            0.0,
            1957.35,
            0.0},
        {"a section 217 return employed in Ontario",
            Province::Section217,
            -1,
            Province::ON,
            false,
            0.0,
            1957.35,
            0.0},
        {"a non-resident employed in Quebec",
            Province::NonResident,
            0,
            Province::QC,
            true,
            0.0,
            0.0,
            832.392},
        {"a section 217 return employed in Quebec",
            Province::Section217,
            -1,
            Province::QC,
            true,
            0.0,
            0.0,
            832.392},
        {"a deemed resident employed in Ontario",
            Province::NonResident,
            2,
            Province::ON,
            false,
            2421.504,
            0.0,
            0.0},
        {"a deemed resident employed in Quebec",
            Province::NonResident,
            2,
            Province::QC,
            false,
            2421.504,
            0.0,
            0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &filer = startReturn(family, c.jurisdiction);
        t1Of(filer).fld_177 = c.line17700;
        addT4(filer, 50000.0, 0.0, 0.0, c.employedIn);
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(filer);
        EXPECT_EQ(t2203Of(filer) != nullptr, c.t2203);
        EXPECT_NEAR(t1.fld_429.value, 5044.80, cent);
        EXPECT_NEAR(t1.fld_nonresi_surtax.value, c.surtax, cent);
        EXPECT_NEAR(t1.fld_428.value, c.line42800, cent);
        EXPECT_NEAR(t1.fld_440.value, c.line44000, cent);
    }
}

// A return resident in no province whose income is all earned in one province other than Quebec
// files that province's tax form alone: no T2203 (the previous release's is taken back, the
// person's own stays), no surtax. Quebec, a second province or income earned outside the
// provinces keeps T2203 and its shares. The figures of the one-province rows are those above.
TEST(IncomeEarnedElsewhere, income_earned_in_one_province_alone_files_that_provinces_form)
{
    enum class Held { None, Persons, Programs };
    const auto ontarioT4 = [](IndividualTaxData &p) {
        addT4(p, 50000.0, 0.0, 0.0, Province::ON);
    };
    const auto torontoBusiness = [](IndividualTaxData &p) {
        addStatement(p, Form::T2125, Province::ON);
    };
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE jurisdiction;
        int line17700;
        std::function<void(IndividualTaxData &)> income;
        Held heldT2203;
        bool t2203;
        std::vector<ENUMTYPE_FORM> taxForms;
        bool surtax;
    } cases[] = {
        {"a non-resident employed in Ontario",
            Province::NonResident,
            0,
            ontarioT4,
            Held::None,
            false,
            {Form::ON428},
            false},
        {"a non-resident's business in Toronto",
            Province::NonResident,
            0,
            torontoBusiness,
            Held::None,
            false,
            {Form::ON428},
            false},
        {"a section 217 return employed in Ontario",
            Province::Section217,
            -1,
            ontarioT4,
            Held::None,
            false,
            {Form::ON428},
            false},
        {"a deemed resident's business in Toronto",
            Province::NonResident,
            2,
            torontoBusiness,
            Held::None,
            false,
            {Form::ON428},
            false},
        {"a non-resident employed in Ontario with the previous release's T2203",
            Province::NonResident,
            0,
            ontarioT4,
            Held::Programs,
            false,
            {Form::ON428},
            false},
        {"a non-resident employed in Ontario with a T2203 the person added",
            Province::NonResident,
            0,
            ontarioT4,
            Held::Persons,
            true,
            {Form::ON428},
            false},
        {"a non-resident employed in Quebec",
            Province::NonResident,
            0,
            [](IndividualTaxData &p) { addT4(p, 50000.0, 0.0, 0.0, Province::QC); },
            Held::None,
            true,
            {},
            false},
        {"a non-resident employed in Ontario and British Columbia",
            Province::NonResident,
            0,
            [](IndividualTaxData &p) {
                addT4(p, 40000.0, 0.0, 0.0, Province::ON);
                addT4(p, 30000.0, 0.0, 0.0, Province::BC);
            },
            Held::None,
            true,
            {Form::ON428, Form::BC428},
            false},
        {"a non-resident employed in Ontario and in no province",
            Province::NonResident,
            0,
            [](IndividualTaxData &p) {
                addT4(p, 40000.0, 0.0, 0.0, Province::ON);
                addT4(p, 10000.0, 0.0, 0.0, Province::None);
            },
            Held::None,
            true,
            {Form::ON428},
            true},
        {"a deemed resident's business in Toronto and another abroad",
            Province::NonResident,
            2,
            [](IndividualTaxData &p) {
                addStatement(p, Form::T2125, Province::ON);
                addStatement(p, Form::T2125, PlaceOfBusiness::kOutsideCanada);
            },
            Held::None,
            true,
            {Form::ON428},
            true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &filer = startReturn(family, c.jurisdiction);
        t1Of(filer).fld_177 = c.line17700;
        c.income(filer);
        if (c.heldT2203 == Held::Persons) {
            filer.GetFormData(Form::T2203, true);
        } else if (c.heldT2203 == Held::Programs) {
            ASSERT_TRUE(filer.callForForm(Form::T2203));
        }
        auto &t691 = dynamic_cast<TaxData_T691New &>(*filer.GetFormData(Form::T691, true));
        family.Calculate(-1, nullptr);

        EXPECT_EQ(t2203Of(filer) != nullptr, c.t2203);
        EXPECT_EQ(isPositiveAmount(t691.surtaxIncomeShare), c.surtax);
        for (const ENUMTYPE_FORM form : c.taxForms)
            EXPECT_TRUE(filer.HasForm(form)) << form;
        TaxData_T1New &t1 = t1Of(filer);
        ASSERT_TRUE(isPositiveAmount(t1.fld_429.value));
        EXPECT_EQ(isPositiveAmount(t1.fld_nonresi_surtax.value), c.surtax);
        if (!c.t2203) {
            EXPECT_GT(t1.fld_428.value, 0.0);
        }
        // Another calculation keeps the same forms.
        family.Calculate(-1, nullptr);
        EXPECT_EQ(t2203Of(filer) != nullptr, c.t2203);
    }
}

// A deemed resident's T4 names the province its employer reported, but the employment is earned
// in no province: the return is the same whatever the T4 names, and a T2203 the person adds
// changes nothing. Born in 1950 (past 70, no CPP contributions): employment 55,000 (box 22: 9,000
// deducted) and a limited partnership in Spain (boxes 104 and 119 12,000, box 172 1,800 of
// Spanish tax): net income 67,000. Federal tax 53,359 x 15 % = 8,003.85 + 13,641 x 20.5 % =
// 2,796.405 (2,796.41) = 10,800.26, less (15,000 + the age amount 8,396 - 15 % x (67,000 -
// 42,335) = 4,696.25 + 1,368) x 15 % = 21,064.25 x 15 % = 3,159.6375 (3,159.64): line 42900
// 7,640.62; the surtax 48 % of it on all the income, 3,667.4976 (T2203's line 10 the same, its
// column of income earned outside Canada 67,000, 100 %). T2209 line 5 12,000 / 67,000 x 7,640.62
// = 1,368.4693 (1,368.47); line 6 the surtax's part for Spain, 3,667.4976 x 12,000 / 67,000 =
// 656.8653 (656.87); line 7 2,025.34; line 10 7,640.62 + 656.87 = 8,297.49; line 11 the least of
// 1,800, 2,025.34 and 8,297.49: 1,800 = line 40500. Line 42000 7,640.62 + 3,667.50 - 1,800 =
// 9,508.12; no provincial tax; balance owing 9,508.12 - 9,000 = 508.12. With line 6 at 0 (the T2203
// of a T4's province) line 11 would be 1,368.47 and the balance 939.65.
TEST(IncomeEarnedElsewhere, a_deemed_residents_employment_is_earned_in_no_province)
{
    enum class Held { None, Persons, Programs };
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE employedIn;
        Held t2203;
    } cases[] = {
        {"a T4 of Ontario", Province::ON, Held::None},
        {"a T4 that names no province", Province::None, Held::None},
        {"a T4 of Ontario beside a T2203 the person added", Province::ON, Held::Persons},
        // As the previous release saved it, which the calculation takes back.
        {"a T4 of Ontario beside the program's own T2203", Province::ON, Held::Programs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &filer = startReturn(family, Province::NonResident);
        t1Of(filer).fld_177 = 2;
        t1Of(filer).fld_DOB = QDate(1950, 3, 14);
        CTaxData_Form *t4 = addT4(filer, 55000.0, 0.0, 0.0, c.employedIn);
        ASSERT_TRUE(setAmount(t4, "box_22", 9000.0));
        auto &spain
            = dynamic_cast<TaxData_Slip_T5013 &>(*filer.NewSlipData(Slip::T5013, 0, 0)->data);
        spain.box_name = "Sierra LP";
        spain.box_percent = 100.0;
        spain.box_foreign_country = "Spain";
        spain.box_104 = 12000.0;
        spain.box_119 = 12000.0;
        spain.box_172 = 1800.0;
        if (c.t2203 == Held::Persons) {
            filer.GetFormData(Form::T2203, true);
        } else if (c.t2203 == Held::Programs) {
            ASSERT_TRUE(filer.callForForm(Form::T2203));
        }
        family.Calculate(-1, nullptr);

        TaxData_T1New &t1 = t1Of(filer);
        EXPECT_EQ(t2203Of(filer) != nullptr, c.t2203 == Held::Persons);
        EXPECT_NEAR(t1.fld_236.value, 67000.0, cent);
        EXPECT_NEAR(t1.fld_429.value, 7640.62, cent);
        EXPECT_NEAR(t1.fld_nonresi_surtax.value, 3667.4976, cent);
        auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(filer.firstForm(Form::T2209, false));
        ASSERT_NE(t2209, nullptr);
        EXPECT_NEAR(t2209->fld_5.value, 1368.47, cent);
        EXPECT_NEAR(t2209->fld_6.value, 656.87, cent);
        EXPECT_NEAR(t2209->fld_7.value, 2025.34, cent);
        EXPECT_NEAR(t2209->fld_line10.value, 8297.49, cent);
        EXPECT_NEAR(t2209->fld_ForeignTC.value, 1800.0, cent);
        EXPECT_NEAR(t1.fld_405.value, 1800.0, cent);
        EXPECT_NEAR(t1.fld_fedtax.value, 9508.12, cent);
        EXPECT_NEAR(t1.fld_428.value, 0.0, cent);
        EXPECT_NEAR(t1.fld_485.value, 508.12, cent);
    }
}

// Where T2203 really applies beside foreign business income, line 6 is France's part of T2203's
// line 10. A deemed resident born in 1950 (past 70, no CPP) with a business in Toronto (T2125, net
// 30,000), a limited partnership in France (boxes 104 and 119 10,000, box 172 1,800) and Canadian
// interest of 20,000: net income 60,000. Federal tax 8,003.85 + 6,641 x 20.5 % = 1,361.405
// (1,361.41) = 9,365.26, less (15,000 + the age amount 8,396 - 15 % x 17,665 = 5,746.25) x 15 %
// = 3,111.9375 (3,111.94): line 42900 6,253.32. T2203: line 2 40,000 (the business 30,000,
// Ontario's; the partnership 10,000, earned outside the provinces), line 3 20,000 the deemed
// resident's own, outside the provinces: Ontario 30,000 (50 %), outside 30,000 (50 %). Line 10
// 48 % x 6,253.32 x 50 % = 1,500.7968. T2209 line 5 10,000 / 60,000 x 6,253.32 = 1,042.22;
// line 6 1,500.7968 x 10,000 / 30,000 = 500.2656 (500.27); line 7 1,542.49; line 10 6,253.32 +
// 500.27 = 6,753.59; line 11 the least of 1,800, 1,542.49 and 6,753.59: 1,542.49 = line 40500.
// Line 42000 6,253.32 + 1,500.80 - 1,542.49 = 6,211.63.
TEST(IncomeEarnedElsewhere, line_6_is_the_countrys_part_of_the_t2203_surtax)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &filer = startReturn(family, Province::NonResident);
    t1Of(filer).fld_177 = 2;
    t1Of(filer).fld_DOB = QDate(1950, 3, 14);
    CTaxData_Form &business = addStatement(filer, Form::T2125, Province::ON);
    ASSERT_TRUE(setAmount(&business, "fld_9974", 30000.0));
    auto &france = dynamic_cast<TaxData_Slip_T5013 &>(*filer.NewSlipData(Slip::T5013, 0, 0)->data);
    france.box_name = "Vignobles Rhone LP";
    france.box_percent = 100.0;
    france.box_foreign_country = "France";
    france.box_104 = 10000.0;
    france.box_119 = 10000.0;
    france.box_172 = 1800.0;
    ASSERT_TRUE(setAmount(filer.NewSlipData(Slip::T5, 0, 0)->data, "box_9909", 20000.0));
    family.Calculate(-1, nullptr);

    TaxData_T1New &t1 = t1Of(filer);
    TaxData_T2203 *t2203 = t2203Of(filer);
    ASSERT_NE(t2203, nullptr);
    EXPECT_NEAR(t1.fld_236.value, 60000.0, cent);
    EXPECT_NEAR(t1.fld_429.value, 6253.32, cent);
    EXPECT_NEAR(t2203->fld_5215_ON.value, 30000.0, cent);
    EXPECT_NEAR(t2203->fld_5222_OT.value, 30000.0, cent);
    EXPECT_NEAR(t2203->fld_SurTaxOutCAN.value, 1500.7968, cent);
    EXPECT_NEAR(t1.fld_nonresi_surtax.value, 1500.7968, cent);
    auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(filer.firstForm(Form::T2209, false));
    ASSERT_NE(t2209, nullptr);
    EXPECT_NEAR(t2209->fld_5.value, 1042.22, cent);
    EXPECT_NEAR(t2209->fld_6.value, 500.27, cent);
    EXPECT_NEAR(t2209->fld_7.value, 1542.49, cent);
    EXPECT_NEAR(t2209->fld_line10.value, 6753.59, cent);
    EXPECT_NEAR(t2209->fld_ForeignTC.value, 1542.49, cent);
    EXPECT_NEAR(t1.fld_405.value, 1542.49, cent);
    EXPECT_NEAR(t1.fld_fedtax.value, 6211.63, cent);
}

} // namespace

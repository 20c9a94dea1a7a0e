#include "CFamilyTaxData.h"
#include "CFloatField.h"
#include "CSlipData_T4.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T2205.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "KindsOfReturn.h"
#include "NonResidentSlipIncome.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch4.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1170.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T90.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The slip type ids of the return's slip list, by their names.
using namespace Slip;

// A non-resident's return, born 1980, holding nothing but what a test adds.
struct Person
{
    DependantInfoStruct dependants;
    IndividualTaxData data {MultiProvsTaxMgrMode_File, &dependants};
    TaxData_T1New *t1 = nullptr;

    Person()
    {
        data.setProvince(14);
        t1 = dynamic_cast<TaxData_T1New *>(data.GetFormData(1, true));
        t1->fld_DOB = QDate(1980, 6, 1);
        t1->fld_FirstName = "Ann";
        t1->fld_LastName = "Lee";
    }
    CTaxData_Form &add(ENUMTYPE_SLIP slipId) { return *data.NewSlipData(slipId, 0, 0)->data; }
    // A deemed resident (T1 line 17700) reports every slip whole, as a resident does; a true
    // non-resident leaves the slips' Part XIII and foreign income off.
    void deemedResident() { t1->fld_177 = 2; }
    template <class Form>
    Form &form(ENUMTYPE_FORM formId)
    {
        return dynamic_cast<Form &>(*data.GetFormData(formId, true));
    }
    int step1() { return data.CalculateStep1(false, 0); }
};

void setBox(CTaxData_Form &slip, const char *key, double value)
{
    auto *field = dynamic_cast<CFloatField *>(slip.FindField(key));
    ASSERT_NE(field, nullptr) << key;
    field->value = value;
}

} // namespace

TEST(SlipPosting, restricted_farm_loss_limits_line_14100)
{
    struct Case
    {
        double farming;
        bool restricted;
        double line14100;
        bool switchAfter;
    };
    // Loss 20000: 2500 + half of 17500 = 11250. Loss 40000: past 32500 the cap of 17500 holds.
    const Case cases[] = {
        {-20000, true, -11250, true},
        {-40000, true, -17500, true},
        {-32500, true, -17500, true},
        {-2000, true, -2000, false},
        {-20000, false, -20000, false},
        {5000, true, 5000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.farming);
        Person p;
        p.t1->fld_ws141_farmincome_section31 = c.restricted ? 1 : 0;
        // The statement computes line 9946: a gain as income, a loss as feed expenses.
        auto &farm = p.form<TaxData_T2042New>(Form::T2042.id);
        if (c.farming > 0)
            farm.fld_inc_rows.row(1).amount = c.farming;
        else
            farm.fld_9661 = -c.farming;
        p.step1();
        EXPECT_NEAR(p.t1->m_dFarmingIncomeTotal, c.farming, 0.001);
        EXPECT_NEAR(p.t1->fld_141.value, c.line14100, 0.001);
        EXPECT_EQ(p.t1->fld_ws141_farmincome_section31.IsChecked(), c.switchAfter);
        EXPECT_EQ(p.t1->m_nT5013FarmingCount, 1);
    }
}

TEST(SlipPosting, slip_boxes_reach_their_lines)
{
    struct Case
    {
        const char *name;
        ENUMTYPE_SLIP slip;
        std::vector<std::pair<const char *, double>> boxes;
        std::function<double(TaxData_T1New &)> target;
        double expected;
    };
    const std::vector<Case> cases = {
        {"T3 box 35 above 10000 adds the excess",
            T3,
            {{"box_35", 12000}},
            [](TaxData_T1New &t1) { return t1.fld_ws_13000.fld_ws_fromslip_130.value; },
            2000},
        {"T3 box 35 of 10000 adds nothing",
            T3,
            {{"box_35", 10000}},
            [](TaxData_T1New &t1) { return t1.fld_ws_13000.fld_ws_fromslip_130.value; },
            0},
        {"T4 employment income less box 30",
            T4,
            {{"box_14", 52000}, {"box_30", 1500}},
            [](TaxData_T1New &t1) { return t1.fld_ws_101.value; },
            50500},
        {"T4 box 30 to the line 10400 worksheet",
            T4,
            {{"box_14", 52000}, {"box_30", 1500}},
            [](TaxData_T1New &t1) { return t1.fld_ws_10400.fld_ws_104_box30_t4.value; },
            1500},
        {"T4 tax deducted",
            T4,
            {{"box_14", 52000}, {"box_22", 9000}},
            [](TaxData_T1New &t1) { return t1.fld_ws_43700.fld_ws437_otherthan_quebec.value; },
            9000},
        {"T4 RPP contributions",
            T4,
            {{"box_14", 52000}, {"box_20", 2100}},
            [](TaxData_T1New &t1) { return t1.fld_ws_207.fld_ws_207_fromslip.value; },
            2100},
        {"T4E benefits less repaid",
            T4E,
            {{"box_14", 8000}},
            [](TaxData_T1New &t1) { return t1.fld_119.value; },
            8000},
        {"T4AP benefits less death benefit",
            T4AP,
            {{"box_14", 6500}, {"box_18", 2500}},
            [](TaxData_T1New &t1) { return t1.fld_114.value; },
            6500},
        {"T4AP death benefit is other income",
            T4AP,
            {{"box_14", 6500}, {"box_18", 2500}},
            [](TaxData_T1New &t1) { return t1.fld_ws_13000.fld_ws_fromslip_130.value; },
            2500},
        {"T4A recovery benefit to its own amount",
            T4A,
            {{"box_202", 1200}},
            [](TaxData_T1New &t1) { return t1.fld_ws_13000.fld_ws_fromslip_130_crb.value; },
            1200},
        {"T4A recovery benefit also other income",
            T4A,
            {{"box_202", 1200}},
            [](TaxData_T1New &t1) { return t1.fld_ws_13000.fld_ws_fromslip_130.value; },
            1200},
        {"T4RSP withdrawal",
            T4RSP,
            {{"box_18", 700}},
            [](TaxData_T1New &t1) { return t1.fld_ws_129.fld_ws_129_otherslip.value; },
            700},
        {"T5007 social assistance",
            T5007,
            {{"box_10", 3300}},
            [](TaxData_T1New &t1) { return t1.fld_ws_14400.fld_ws_144_slip.value; },
            3300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Person p;
        p.deemedResident();
        CTaxData_Form &slip = p.add(c.slip);
        for (const auto &box : c.boxes)
            setBox(slip, box.first, box.second);
        p.step1();
        EXPECT_NEAR(c.target(*p.t1), c.expected, 0.001);
    }
}

TEST(SlipPosting, amounts_do_not_pile_up_over_passes)
{
    Person p;
    p.deemedResident();
    setBox(p.add(T4), "box_22", 9000);
    setBox(p.add(T3), "box_35", 12000);
    p.step1();
    p.step1();
    EXPECT_NEAR(p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, 9000, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 2000, 0.001);
}

TEST(SlipPosting, pension_plan_kind_picks_schedule_8_or_rc381)
{
    struct Case
    {
        const char *name;
        int employmentProvince;
        const char *box;
        int kind;
        ENUMTYPE_FORM present;
        ENUMTYPE_FORM absent;
    };
    const Case cases[] = {
        {"QPP contributions", 11, "box_17", 2, 148, 150},
        {"CPP contributions", 9, "box_16", 1, 150, 148},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Person p;
        CTaxData_Form &t4 = p.add(T4);
        dynamic_cast<CSlipData_T4 &>(t4).box_prov = c.employmentProvince;
        setBox(t4, "box_14", 40000);
        setBox(t4, c.box, 2000);
        // The slip totals already made the form, so the step itself counts nothing.
        EXPECT_EQ(p.step1(), 0);
        EXPECT_EQ(p.t1->m_nPensionPlanKind, c.kind);
        EXPECT_TRUE(p.data.HasForm(c.present));
        EXPECT_FALSE(p.data.HasForm(c.absent));
        EXPECT_FALSE(p.t1->m_bSelfEmploymentCPPFlag && c.kind == 1);
    }
    Person none;
    none.step1();
    EXPECT_EQ(none.t1->m_nPensionPlanKind, 0);
    EXPECT_TRUE(none.t1->m_bSelfEmploymentCPPFlag);
    EXPECT_FALSE(none.data.HasForm(148));
    EXPECT_FALSE(none.data.HasForm(150));
}

TEST(SlipPosting, indian_act_income_keeps_form_t90)
{
    Person p;
    CTaxData_Form &t4 = p.add(T4);
    setBox(t4, "box_71", 30000);
    p.step1();
    CTaxData_Form *t90 = p.data.GetFormData(171, false);
    ASSERT_NE(t90, nullptr);
    EXPECT_TRUE(t90->getKeepFlag());
    EXPECT_TRUE(p.t1->fld_bIndianAct.IsChecked());
    EXPECT_NEAR(p.t1->m_dExemptIndianIncome, 30000, 0.001);
    EXPECT_NEAR(dynamic_cast<TaxData_T90 &>(*t90).fld_Box71T4.value, 30000, 0.001);

    setBox(t4, "box_71", 0);
    p.step1();
    ASSERT_EQ(p.data.GetFormData(171, false), t90);
    EXPECT_FALSE(t90->getKeepFlag()) << "without exempt income the user may remove it";
}

TEST(SlipPosting, t5_payers_fill_schedule_4_lines_then_overflow)
{
    Person p;
    p.deemedResident();
    auto &sch4 = p.form<TaxData_Sch4>(5);
    for (int i = 1; i <= 11; ++i) {
        CTaxData_Form &t5 = p.add(T5);
        dynamic_cast<TaxData_Slip_T5 &>(t5).box_name
            = CString(QString("Payer %1").arg(i).toUtf8().constData());
        setBox(t5, "box_25", 100.0 * i);
        if (i <= 5)
            setBox(t5, "box_11", 10.0 * i);
    }
    p.step1();
    for (const TaxData_Sch4::EligibleDividendRow &line : sch4.fld_dividend_rows)
        EXPECT_NEAR(line.amount.value, 100.0 * line.number(), 0.001) << line.number();
    EXPECT_EQ(sch4.fld_dividend_rows.row(1).payer.value, CString("Payer 1"));
    EXPECT_EQ(sch4.fld_dividend_rows.row(10).payer.value, CString("Payer 10"));
    EXPECT_NEAR(sch4.fld_dividend_fromT5Invisible.value, 1100, 0.001);
    EXPECT_NEAR(sch4.fld_noneligible_dividend_rows.row(1).amount.value, 10, 0.001);
    EXPECT_NEAR(sch4.fld_noneligible_dividend_rows.row(4).amount.value, 40, 0.001);
    EXPECT_EQ(sch4.fld_noneligible_dividend_rows.row(4).payer.value, CString("Payer 4"));
    EXPECT_NEAR(sch4.fld_noneligible_dividend_rows.row(5).amount.value, 50, 0.001);
}

// Schedule 4's payer lines read a T5 as the slip's rows let each kind of return take it: nothing
// of a slip the return leaves off whole, every dividend of one it reports.
TEST(SlipPosting, schedule_4_payer_lines_take_a_t5_as_its_rows_do_on_every_kind_of_return)
{
    for (const KindOfReturn &kind : kindsOfReturn) {
        // A section 216 return has no Schedule 4.
        if (kind.kind == ReturnKind::Section216)
            continue;
        SCOPED_TRACE(kind.name);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        kind.start(person);
        auto &sch4 = dynamic_cast<TaxData_Sch4 &>(*person.GetFormData(5, true));
        CTaxData_Form &t5 = *person.NewSlipData(T5, 0, 0)->data;
        setBox(t5, "box_25", 1380.0);
        setBox(t5, "box_11", 115.0);
        person.CalculateStep1(false, 0);

        NonResidentSlipIncome::OfSlip part;
        NonResidentSlipIncome::DeathBenefitExemption exemption;
        NonResidentSlipIncome::of(t5, kind.kind, part, exemption);
        const double reported = part.wholeSlip ? 0.0 : 1.0;
        EXPECT_NEAR(sch4.fld_dividend_rows.row(1).amount.value, 1380.0 * reported, 0.001);
        EXPECT_NEAR(
            sch4.fld_noneligible_dividend_rows.row(1).amount.value, 115.0 * reported, 0.001);
    }
}

TEST(SlipPosting, without_schedule_4_line_12100_is_the_joint_interest_share)
{
    Person p;
    p.t1->m_dJointInterestShare = 321.5;
    p.t1->fld_12000 = 50;
    p.t1->fld_12010 = 60;
    p.t1->fld_122 = 70;
    p.t1->fld_221 = 80;
    p.step1();
    EXPECT_NEAR(p.t1->fld_121.value, 321.5, 0.001);
    EXPECT_NEAR(p.t1->fld_12000.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_12010.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_122.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_221.value, 0, 0.001);
}

TEST(SlipPosting, a_net_capital_loss_reaches_line_12700_only_when_deceased)
{
    for (bool deceased : {true, false}) {
        SCOPED_TRACE(deceased);
        Person p;
        if (deceased)
            p.t1->fld_DOD = QDate(2023, 5, 10);
        // A real estate loss of 8000 gives line 19700 -8000 and line 19900 -4000.
        p.form<CTaxData_Schedule_3>(4).fld_138_rows.row(1).amounts.costbase = 8000;
        p.step1();
        EXPECT_NEAR(p.t1->fld_127.value, deceased ? -4000 : 0, 0.001);
    }
}

TEST(SlipPosting, a_gift_of_shares_at_a_loss_reaches_schedule_3_without_its_proceeds)
{
    Person p;
    auto &gifts = p.form<TaxData_T1170>(Form::T1170);
    // Share row 1: 300 - 1000 = -700, fully eligible at 300 of 300: column 7 -700, column 8 0.
    // Share row 2: 1000 - 1200 = -200 with nothing eligible: column 8 -200.
    gifts.fld_share_rows.row(1).disposition = 300;
    gifts.fld_share_rows.row(1).costbase = 1000;
    gifts.fld_share_rows.row(1).eligibleamt = 300;
    gifts.fld_share_rows.row(2).disposition = 1000;
    gifts.fld_share_rows.row(2).costbase = 1200;
    auto &sch3 = p.form<CTaxData_Schedule_3>(Form::SCH3);
    p.step1();
    // A column 8 total of -200 keeps the 1300 of proceeds out of line 13199.
    EXPECT_NEAR(gifts.fld_share_col8_total.value, -200, 0.001);
    EXPECT_NEAR(sch3.fld_F68220T1170.value, 0, 0.001);
    EXPECT_NEAR(sch3.fld_13200_fromT1170.value, -200, 0.001);
    EXPECT_NEAR(sch3.fld_13199.value, 0, 0.001);
    EXPECT_NEAR(sch3.fld_13200.value, -200, 0.001);
}

TEST(SlipPosting, jurisdiction_decides_schedules_a_b_and_c)
{
    Person p;
    p.step1();
    EXPECT_TRUE(p.data.HasForm(167));
    EXPECT_FALSE(p.data.HasForm(168));
    EXPECT_EQ(p.t1->fld_Province.value, CString(Global_Provs_Info[14].shortName));
    p.data.setProvince(16);
    p.step1();
    EXPECT_TRUE(p.data.HasForm(167));
    EXPECT_TRUE(p.data.HasForm(168));
    p.data.setProvince(14);
    p.step1();
    EXPECT_FALSE(p.data.HasForm(168));
}

TEST(SlipPosting, the_nr4_pensions_of_a_section_217_return_fill_their_schedule_c_rows)
{
    Person p;
    p.data.setProvince(Province::Section217);
    const auto nr4 = [&p](const char *code, double gross, double withheld, double rate) {
        CTaxData_Form &slip = p.add(NR4);
        dynamic_cast<CStringField *>(slip.FindField("box_14"))->value = code;
        setBox(slip, "box_16", gross);
        setBox(slip, "box_17", withheld);
        if (rate != 1.0) {
            dynamic_cast<CStringField *>(slip.FindField("box_curcy_name"))->value = "USD";
            setBox(slip, "box_curcy_rate", rate);
        }
    };
    nr4("46", 12000, 3000, 1.0); // CPP benefits, 25 % withheld
    nr4("47", 600, 90, 1.0); // also CPP or QPP benefits, 15 % withheld
    nr4("39", 1000, 250, 1.35); // a pension paid in US dollars: 1,350.00 and 337.50
    nr4("11", 500, 125, 1.0); // interest: not eligible for the election
    nr4("26", 2000, 500, 1.0); // RRIF periodic payments, 25 % withheld
    p.step1();
    auto &schC = p.form<TaxData_SchC>(Form::SCHC);
    schC.CalculatePart1();

    // CPP: 12,000 + 600 = 12,600 with 3,090 withheld, 24.5238...% of it.
    EXPECT_NEAR(schC.fld_CPPBenefit.value, 12600, 0.001);
    EXPECT_NEAR(schC.fld_CPPBenefitTax.value, 3090, 0.001);
    EXPECT_NEAR(schC.fld_OtherPension.value, 1350, 0.001);
    EXPECT_NEAR(schC.fld_OtherPensionRate.value, 25, 0.001);
    EXPECT_NEAR(schC.fld_OtherPensionTax.value, 337.50, 0.001);
    EXPECT_NEAR(schC.fld_RRIFPayment.value, 2000, 0.001);
    EXPECT_NEAR(schC.fld_RRIFPaymentRate.value, 25, 0.001);
    // Line 15 (box 13300) and the tax withheld on it (44300).
    EXPECT_NEAR(schC.fld_13300.value, 15950, 0.001);
    EXPECT_NEAR(schC.fld_44300.value, 3927.50, 0.001);
    EXPECT_TRUE(schC.isFromNR4Slips(schC.fld_CPPBenefit));
    EXPECT_FALSE(schC.isFromNR4Slips(schC.fld_OASPension));
    // The CPP benefits go on line 11400, the pension on line 11500, under 65 the RRIF payments
    // on line 13000. The interest is not section 217 income: its tax withheld is its final tax,
    // and it stays off the return. Line 43700 is the tax withheld of Schedule C's rows.
    EXPECT_NEAR(p.t1->fld_114.value, 12600, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_11500.fld_ws_115_fromOtherSlip.value, 1350, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 2000, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, 3927.50, 0.001);
}

// Schedule C line 1 is the old age security pension of the T4A(OAS) slips (box 18), at the rate
// the tax deducted from it comes to; the row follows the slips as they change and go.
TEST(SlipPosting, the_oas_pension_of_a_section_217_return_fills_schedule_c_line_1)
{
    Person p;
    p.data.setProvince(Province::Section217);
    CTaxData_Form &first = p.add(Slip::T4AOAS);
    setBox(first, "box_18", 8500);
    setBox(first, "box_22", 1275);
    p.step1();
    auto &schC = p.form<TaxData_SchC>(Form::SCHC);
    schC.CalculatePart1();
    // 8,500 with 1,275 deducted: 1,275 / 8,500 = 15 %, and 8,500 x 15 % = 1,275 of tax.
    EXPECT_NEAR(schC.fld_OASPension.value, 8500, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionRate.value, 15, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionTax.value, 1275, 0.001);
    EXPECT_NEAR(schC.fld_13300.value, 8500, 0.001);
    EXPECT_TRUE(schC.isFromOASSlips(schC.fld_OASPension));
    EXPECT_FALSE(schC.isFromNR4Slips(schC.fld_OASPension));
    // It is the return's line 11300 as well.
    EXPECT_NEAR(p.t1->fld_113.value, 8500, 0.001);

    // A second slip of 1,500 with 300 deducted: 10,000 with 1,575, 15.75 %.
    CTaxData_Form &second = p.add(Slip::T4AOAS);
    setBox(second, "box_18", 1500);
    setBox(second, "box_22", 300);
    p.step1();
    schC.CalculatePart1();
    EXPECT_NEAR(schC.fld_OASPension.value, 10000, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionRate.value, 15.75, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionTax.value, 1575, 0.001);

    // Both slips deleted: the row is empty and the user's again.
    for (CTaxData_Form *slip : {&first, &second})
        p.data.RemoveSlipData(slip);
    p.step1();
    schC.CalculatePart1();
    EXPECT_NEAR(schC.fld_OASPension.value, 0, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionRate.value, 0, 0.001);
    EXPECT_FALSE(schC.isFromOASSlips(schC.fld_OASPension));
}

// An NR4 of income code 44 is old age security, typed as the NR4(OAS) slip reads: on a section
// 217 return it joins the T4A(OAS) slips on line 11300 and on Schedule C's old age security row,
// at the rate the tax withheld from both comes to, and its tax withheld is on line 43700.
TEST(SlipPosting, an_nr4_of_code_44_is_old_age_security_beside_the_t4a_oas_slips)
{
    Person p;
    p.data.setProvince(Province::Section217);
    p.t1->fld_DOB = QDate(1952, 6, 1);
    CTaxData_Form &oas = p.add(Slip::T4AOAS);
    setBox(oas, "box_18", 8500);
    setBox(oas, "box_22", 1275);
    auto &nr4 = dynamic_cast<TaxData_Slip_NR4 &>(p.add(NR4));
    nr4.box_14 = "44";
    nr4.box_16 = 8400;
    nr4.box_17 = 2100;
    p.step1();
    auto &schC = p.form<TaxData_SchC>(Form::SCHC);
    schC.CalculatePart1();
    // 8,500 + 8,400 = 16,900 with 1,275 + 2,100 = 3,375 deducted.
    EXPECT_NEAR(schC.fld_OASPension.value, 16900, 0.001);
    EXPECT_NEAR(schC.fld_OASPensionTax.value, 3375, 0.001);
    EXPECT_TRUE(schC.isFromOASSlips(schC.fld_OASPension));
    EXPECT_NEAR(p.t1->fld_113.value, 16900, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, 3375, 0.001);
    EXPECT_TRUE(nr4.reportedOnReturn);
    EXPECT_FALSE(nr4.notSection217Income);
}

// Each NR4 line goes on the line the CRA's retirement income summary table names for its
// income code, some by whether the person is 65 at the end of the year; the second line (box 26)
// with no code of its own (box 24 blank) takes box 14's. Old age security (code 44, the NR4(OAS)
// slip's box 16) is line 11300 and net federal supplements (code 45) line 14600. A deemed
// resident reports every kind of NR4 income.
TEST(SlipPosting, nr4_income_goes_on_the_line_its_income_code_names)
{
    const struct
    {
        const char *code;
        QDate born;
        double line11300, line11400, line11500, line12900, line13000, line14600, pensionAmount;
    } cases[] = {
        {"44", QDate(1950, 6, 1), 1300, 0, 0, 0, 0, 0, 0}, // old age security
        {"45", QDate(1950, 6, 1), 0, 0, 0, 0, 0, 1300, 0}, // net federal supplements
        {"46", QDate(1980, 6, 1), 0, 1300, 0, 0, 0, 0, 0}, // CPP or QPP benefits
        {"51", QDate(1950, 6, 1), 0, 1300, 0, 0, 0, 0, 0},
        {"39", QDate(1980, 6, 1), 0, 0, 1300, 0, 0, 0, 0}, // a pension, at any age
        {"29", QDate(1980, 6, 1), 0, 0, 0, 1300, 0, 0, 0}, // RRSP refund of premiums
        {"43", QDate(1950, 6, 1), 0, 0, 0, 1300, 0, 0, 0}, // RRSP lump sum: no pension amount
        // RRSP periodic payments: an annuity counting toward line 31400 from 65 on.
        {"28", QDate(1980, 6, 1), 0, 0, 0, 1300, 0, 0, 0},
        {"28", QDate(1958, 12, 31), 0, 0, 0, 1300, 0, 0, 1300},
        // RRIF and DPSP periodic payments: line 11500 from 65 on, line 13000 before.
        {"26", QDate(1959, 1, 1), 0, 0, 0, 0, 1300, 0, 0},
        {"26", QDate(1958, 12, 31), 0, 0, 1300, 0, 0, 0, 0},
        {"07", QDate(1950, 6, 1), 0, 0, 1300, 0, 0, 0, 0},
        {"27", QDate(1950, 6, 1), 0, 0, 0, 0, 1300, 0, 0}, // RRIF lump sum
        {"40", QDate(1950, 6, 1), 0, 0, 0, 0, 1300, 0, 0}, // pension lump sum
        {" 46", QDate(1980, 6, 1), 0, 1300, 0, 0, 0, 0, 0}, // blanks around the code
        {"11", QDate(1980, 6, 1), 0, 0, 0, 0, 1300, 0, 0}, // trust income: not retirement income
        {"", QDate(1980, 6, 1), 0, 0, 0, 0, 1300, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "code '" << c.code << "' born " << c.born.year());
        Person p;
        p.data.setProvince(Province::NonResident);
        p.t1->fld_177 = 2;
        p.t1->fld_DOB = c.born;
        CTaxData_Form &slip = p.add(NR4);
        dynamic_cast<CStringField *>(slip.FindField("box_14"))->value = c.code;
        setBox(slip, "box_16", 1000);
        setBox(slip, "box_26", 300);
        p.step1();
        EXPECT_NEAR(p.t1->fld_113.value, c.line11300, 0.001);
        EXPECT_NEAR(p.t1->fld_114.value, c.line11400, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_11500.fld_ws_115_fromOtherSlip.value, c.line11500, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_129.fld_ws_129_otherslip.value, c.line12900, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, c.line13000, 0.001);
        EXPECT_NEAR(p.t1->fld_146.value, c.line14600, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_31400.fld_ws314_7.value, c.pensionAmount, 0.001);
    }
}

// The second line of an NR4 (boxes 24, 26 and 27) is posted by its own code exactly as the first
// is by box 14: its line, its Schedule C row and whether a section 217 return reports it at all.
// A section 217 return keeps off the line of a code that is not section 217 income (trust
// income, code 11) and only that line: its tax withheld stays its final tax, and its gross
// income is Canadian-source income the return does not report, on Schedule A.
TEST(SlipPosting, an_nr4_second_line_is_posted_by_its_own_code)
{
    const struct
    {
        const char *why;
        ENUMTYPE_PROVINCE jurisdiction;
        const char *box24;
        double line11400, line11500, line13000, line43700, schCCpp, schCPension, schAKeptOff;
        bool notSection217Income;
    } cases[] = {
        // Box 14: CPP benefits (code 46) 9,000 with 2,250 withheld; box 26: 20,000 with 5,000.
        {"section 217, a pension",
            Province::Section217,
            "39",
            9000,
            20000,
            0,
            7250,
            9000,
            20000,
            0,
            false},
        {"section 217, blank: box 14's code",
            Province::Section217,
            "",
            29000,
            0,
            0,
            7250,
            29000,
            0,
            0,
            false},
        {"section 217, trust income",
            Province::Section217,
            "11",
            9000,
            0,
            0,
            2250,
            9000,
            0,
            20000,
            true},
        {"deemed resident, a pension",
            Province::NonResident,
            "39",
            9000,
            20000,
            0,
            7250,
            0,
            0,
            0,
            false},
        {"deemed resident, trust income",
            Province::NonResident,
            "11",
            9000,
            0,
            20000,
            7250,
            0,
            0,
            0,
            false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Person p;
        p.data.setProvince(c.jurisdiction);
        p.t1->fld_177 = c.jurisdiction == Province::NonResident ? 2 : 0;
        p.t1->fld_DOB = QDate(1950, 6, 1);
        auto &slip = dynamic_cast<TaxData_Slip_NR4 &>(p.add(NR4));
        slip.box_14 = "46";
        slip.box_16 = 9000;
        slip.box_17 = 2250;
        slip.box_24 = c.box24;
        slip.box_26 = 20000;
        slip.box_27 = 5000;
        for (int pass = 0; pass < 2; ++pass)
            p.step1();
        EXPECT_NEAR(p.t1->fld_114.value, c.line11400, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_11500.fld_ws_115_fromOtherSlip.value, c.line11500, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, c.line13000, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, c.line43700, 0.001);
        EXPECT_TRUE(slip.reportedOnReturn);
        EXPECT_EQ(slip.notSection217Income, c.notSection217Income);
        if (c.jurisdiction != Province::Section217)
            continue;
        auto &schC = p.form<TaxData_SchC>(Form::SCHC);
        schC.CalculatePart1();
        EXPECT_NEAR(schC.fld_CPPBenefit.value, c.schCCpp, 0.001);
        EXPECT_NEAR(schC.fld_OtherPension.value, c.schCPension, 0.001);
        // Schedule C line 15 (13300) and its tax withheld (44300) are the reported lines'.
        EXPECT_NEAR(schC.fld_13300.value, c.schCCpp + c.schCPension, 0.001);
        EXPECT_NEAR(schC.fld_44300.value, c.line43700, 0.001);
        EXPECT_NEAR(
            p.form<TaxData_SchA_B>(Form::SCHA_B).fld_CanOtherIncNR4.value, c.schAKeptOff, 0.001);
    }
}

// A return file written before the second line had a code of its own holds no box 24: the slip
// reads with box 24 blank, every other box as written, and its box 26 is posted by box 14's code.
TEST(SlipPosting, an_nr4_of_an_older_file_posts_box_26_by_box_14s_code)
{
    TaxData_Slip_NR4 written;
    written.box_14 = "46";
    written.box_16 = 9000;
    written.box_26 = 20000;
    written.box_27 = 5000;
    written.box_24 = "39"; // not in a record of that version
    // The version this edition wrote before.
    const unsigned before = FileVersion::V66081 - 1;
    const QByteArray old = writeFormRecord(written, before);
    Person p;
    p.data.setProvince(Province::Section217);
    p.t1->fld_DOB = QDate(1950, 6, 1);
    auto &read = dynamic_cast<TaxData_Slip_NR4 &>(p.add(NR4));
    ASSERT_EQ(readFormRecord(read, old, before), 0);
    EXPECT_TRUE(read.box_24.value.toQString().isEmpty());
    EXPECT_EQ(read.box_14.value.toQString(), "46");
    EXPECT_NEAR(read.box_26.value, 20000, 0.001);
    EXPECT_NEAR(read.box_27.value, 5000, 0.001);
    p.step1();
    EXPECT_NEAR(p.t1->fld_114.value, 29000, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 0, 0.001);
}

// Schedule A's Canadian-source income not reported takes the gross income of every NR4 line the
// section 217 return keeps off, in the slip's currency converted, beside what the user enters on
// lines 2 to 4; line 5 adds both, and the slips' part follows the slips as they go.
TEST(SlipPosting, the_income_a_section_217_return_keeps_off_joins_schedule_a)
{
    Person p;
    p.data.setProvince(Province::Section217);
    p.t1->fld_DOB = QDate(1955, 6, 1);
    auto &pension = dynamic_cast<TaxData_Slip_NR4 &>(p.add(NR4));
    pension.box_14 = "39";
    pension.box_16 = 10000;
    pension.box_24 = "45"; // net federal supplements: not section 217 income
    pension.box_26 = 1200;
    auto &trust = dynamic_cast<TaxData_Slip_NR4 &>(p.add(NR4));
    trust.box_14 = "11";
    trust.box_16 = 2000;
    trust.box_curcy_name = "USD";
    trust.box_curcy_rate = 1.35; // 2,700.00 in Canadian dollars
    auto &schA = p.form<TaxData_SchA_B>(Form::SCHA_B);
    schA.fld_NetInterest = 300;
    schA.fld_CanOtherInc = 1000;
    for (int pass = 0; pass < 2; ++pass)
        p.step1();
    schA.CalculateSchA();
    // 1,200 + 2,700 kept off; line 5: 300 + 1,000 + 3,900 (line 1 comes later in the pass).
    EXPECT_NEAR(schA.fld_CanOtherIncNR4.value, 3900, 0.001);
    EXPECT_NEAR(schA.fld_CanTotalInc.value, 5200, 0.001);
    EXPECT_NEAR(schA.fld_CanOtherInc.value, 1000, 0.001);
    // Neither kept-off line reaches the return.
    EXPECT_NEAR(p.t1->fld_146.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_11500.fld_ws_115_fromOtherSlip.value, 10000, 0.001);

    p.data.RemoveSlipData(&trust);
    p.step1();
    schA.CalculateSchA();
    EXPECT_NEAR(schA.fld_CanOtherIncNR4.value, 1200, 0.001);
    EXPECT_NEAR(schA.fld_CanTotalInc.value, 2500, 0.001);
}

// A deemed resident's RRSP withdrawal reported on an NR4 (code 29) is RRSP income on line 12900,
// in Canadian dollars at the slip's rate.
TEST(SlipPosting, an_nr4_rrsp_withdrawal_shows_on_line_12900_not_13000)
{
    Person p;
    p.t1->fld_177 = 2;
    CTaxData_Form &slip = p.add(NR4);
    dynamic_cast<CStringField *>(slip.FindField("box_14"))->value = "29";
    setBox(slip, "box_16", 250000);
    setBox(slip, "box_17", 62500);
    p.step1();
    p.t1->CalculateLine129ByWorkSheet();
    EXPECT_NEAR(p.t1->fld_129.value, 250000, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, 0, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, 62500, 0.001);
}

// A non-resident's Part XIII tax withheld is the final tax on the NR4 income, which only a
// section 217 return or a deemed resident's reports: boxes 16 and 26 on line 13000,
// boxes 17 and 27 on line 43700. The election covers only section 217 income: estate or trust
// income (code 11) and income-averaging annuities (code 14, paragraph 212(1)(n)) keep their
// final tax on a section 217 return too. Every line a non-resident's return keeps off, with the
// election or without it, counts on Schedule A in the Canadian-source income not on the return;
// a deemed resident has no Schedule A. The slip page's note follows the slip's marks.
TEST(SlipPosting, nr4_amounts_reach_lines_13000_and_43700_only_where_the_return_reports_them)
{
    const struct
    {
        const char *why;
        ENUMTYPE_PROVINCE jurisdiction;
        int line17700;
        const char *code;
        bool reported, notSection217Income;
        bool scheduleA;
    } cases[] = {
        {"non-resident", Province::NonResident, 0, "11", false, false, true},
        {"non-resident, line 17700 unanswered",
            Province::NonResident,
            -1,
            "11",
            false,
            false,
            true},
        {"non-resident, a pension", Province::NonResident, 0, "40", false, false, true},
        {"deemed resident", Province::NonResident, 2, "11", true, false, false},
        {"deemed resident by line 17700's fourth answer",
            Province::NonResident,
            3,
            "11",
            true,
            false,
            false},
        {"section 217, a pension lump sum", Province::Section217, 0, "40", true, false, true},
        {"section 217, a DPSP lump sum", Province::Section217, 0, "31", true, false, true},
        {"section 217, trust income", Province::Section217, 0, "11", false, true, true},
        {"section 217, an income-averaging annuity",
            Province::Section217,
            0,
            "14",
            false,
            true,
            true},
        {"section 217, no income code", Province::Section217, 0, "", false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Person p;
        p.data.setProvince(c.jurisdiction);
        p.t1->fld_177 = c.line17700;
        p.t1->fld_DOB = QDate(1980, 6, 1);
        CTaxData_Form &slip = p.add(NR4);
        dynamic_cast<CStringField *>(slip.FindField("box_14"))->value = c.code;
        setBox(slip, "box_16", 1500);
        setBox(slip, "box_17", 375);
        setBox(slip, "box_26", 400);
        setBox(slip, "box_27", 100);
        for (int pass = 0; pass < 2; ++pass)
            p.step1();
        // 1500 + 400 and 375 + 100, or nothing
        EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_fromslip_130.value, c.reported ? 1900 : 0, 0.001);
        EXPECT_NEAR(
            p.t1->fld_ws_43700.fld_ws437_otherthan_quebec.value, c.reported ? 475 : 0, 0.001);
        const auto &nr4 = dynamic_cast<TaxData_Slip_NR4 &>(slip);
        EXPECT_EQ(nr4.reportedOnReturn, c.reported);
        EXPECT_EQ(nr4.notSection217Income, c.notSection217Income);
        auto *schA = dynamic_cast<TaxData_SchA_B *>(p.data.GetFormData(Form::SCHA_B, false));
        ASSERT_EQ(schA != nullptr, c.scheduleA);
        if (schA) {
            EXPECT_NEAR(schA->fld_CanOtherIncNR4.value, c.reported ? 0 : 1900, 0.001);
        }
    }
}

// A slip's Quebec income tax withheld reaches the line 43700 worksheet beside its own tax
// deducted, and goes where that tax goes: an Ontario resident's T4RSP of 7,000 (box 22) with 700
// of tax deducted (box 30) and 1,050 of Quebec tax claims 700 + 1,050 = 1,750; a true
// non-resident's return leaves the T4RSP off and claims neither. A true non-resident's T4A of a
// pension of 6,000 (box 016, left off) and wage-loss benefits of 4,000 (box 107, kept) with 1,000
// of tax and 500 of Quebec tax claims the kept 4/10 of each: 400 + 200 = 600, the Quebec tax
// withheld on 4,000.
TEST(SlipPosting, a_slips_quebec_tax_reaches_line_43700_where_its_own_tax_does)
{
    using Boxes = std::vector<std::pair<const char *, double>>;
    struct Case
    {
        const char *what;
        ENUMTYPE_PROVINCE jurisdiction;
        ENUMTYPE_SLIP slip;
        Boxes boxes;
        double quebecTax, withheldOn, line43700;
    };
    const Case cases[] = {
        {"an Ontario resident's T4RSP",
            Province::ON,
            T4RSP,
            {{"box_22", 7000}, {"box_30", 700}, {"box_qc_tax", 1050}},
            1050,
            7000,
            1750},
        {"a true non-resident's T4RSP",
            Province::NonResident,
            T4RSP,
            {{"box_22", 7000}, {"box_30", 700}, {"box_qc_tax", 1050}},
            0,
            0,
            0},
        // A tax deducted typed below 0 is none: line 43700 takes nothing of it, beside the
        // Quebec tax of the slip.
        {"an Ontario resident's T4A with its tax typed below 0",
            Province::ON,
            T4A,
            {{"box_28", 5000}, {"box_22", -500}, {"box_qc_tax", 250}},
            250,
            5000,
            250},
        {"a true non-resident's T4A of a pension and benefits",
            Province::NonResident,
            T4A,
            {{"box_16", 6000}, {"box_107", 4000}, {"box_22", 1000}, {"box_qc_tax", 500}},
            200,
            4000,
            600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData &person = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(person, c.jurisdiction);
        CTaxData_Form &slip = *person.NewSlipData(c.slip, 0, 0)->data;
        for (const auto &[box, amount] : c.boxes)
            setBox(slip, box, amount);
        family.Calculate(-1, nullptr);

        auto &t1 = dynamic_cast<TaxData_T1New &>(*person.GetFormData(Form::T1, false));
        EXPECT_NEAR(t1.fld_ws_43700.fld_ws_5349.value, c.quebecTax, 0.001);
        EXPECT_NEAR(t1.fld_ws_43700.fld_ws_5350.value, c.withheldOn, 0.001);
        EXPECT_NEAR(t1.fld_437.value, c.line43700, 0.001);
    }
}

// Line 45600's page: "Enter on line 45600 of your return the total of amounts shown in box 38
// of all your T3 slips and box 209 of your T5013 slips." A T3 shared at 50 % with box 38 of 120
// and a T5013 of a 60 % partner with box 209 of 500 give 60 + 300 = 360, counted in line 48200.
TEST(SlipPosting, line_45600_takes_the_part_xii2_credits_of_the_t3_and_the_t5013)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(person, Province::ON);
    auto &t3 = dynamic_cast<TaxData_Slip_T3 &>(*person.NewSlipData(Slip::T3, 0, 0)->data);
    t3.box_percent = 50;
    t3.box_38 = 120;
    family.Calculate(-1, nullptr);
    auto &t1 = dynamic_cast<TaxData_T1New &>(*person.GetFormData(Form::T1, false));
    EXPECT_NEAR(t1.fld_456.value, 60, 0.001);
    const double creditsWithTheT3 = t1.fld_482.value;

    auto &t5013 = dynamic_cast<TaxData_Slip_T5013 &>(*person.NewSlipData(Slip::T5013, 0, 0)->data);
    t5013.box_percent = 60;
    t5013.box_209 = 500;
    family.Calculate(-1, nullptr);
    EXPECT_NEAR(t1.fld_456.value, 360, 0.001);
    EXPECT_NEAR(t1.fld_482.value - creditsWithTheT3, 300, 0.001);
}

TEST(SlipPosting, business_statements_post_by_kind)
{
    Person p;
    // Deemed resident (line 17700): the T1 takes the rents, as a non-resident's does not.
    p.t1->fld_177 = 2;
    auto &rental = p.form<TaxData_T776New>(12);
    // Property taxes of 1200 and no rents: a rental loss (line 9946) of 1200.
    rental.expenseRow(9).expense = 1200;
    auto &business
        = dynamic_cast<TaxData_T2125_New &>(*p.data.NewFormDataItem(125, 0, true, 0, true)->data);
    business.fld_IsBusiOrProf = 0;
    // The statements calculate: other income alone gives net income (line 9946) of the same.
    business.fld_8230 = 30000;
    auto &professional
        = dynamic_cast<TaxData_T2125_New &>(*p.data.NewFormDataItem(125, 0, true, 0, true)->data);
    professional.fld_IsBusiOrProf = 1;
    professional.fld_8230 = 9000;
    professional.fld_bT1139 = 1;
    professional.fld_ws_iPart1 = 0;
    // Line G of T1139 = 9000 + 500 - 0 = 9500.
    professional.fld_AddBusiIncome = 500;
    p.t1->fld_PostCode = "K1A0B1";
    p.step1();
    EXPECT_NEAR(p.t1->fld_126.value, -1200, 0.001);
    EXPECT_EQ(p.t1->m_nRentalSourceCount, 1);
    EXPECT_EQ(rental.fld_name.value, CString("Ann Lee"));
    EXPECT_NEAR(p.t1->fld_135.value, 30000, 0.001);
    EXPECT_NEAR(p.t1->fld_137.value, 9500, 0.001) << "the T1139 adjusted amount replaces the net";
    EXPECT_TRUE(p.t1->m_bHasT1139);
    EXPECT_NEAR(p.t1->m_dT1139Amount9900, 500, 0.001);
    EXPECT_EQ(p.t1->m_nT5013BusinessCount, 2);
    EXPECT_EQ(business.m_postalCode, CString("K1A0B1"));
    EXPECT_TRUE(business.fld_t1139_name.value.IsEmpty());
}

// T2125 with no kind of income chosen: class 8 at 20 % on an opening UCC of 3,300 gives CCA of
// 660 (Area A line 9936), the statement's only amount, so line 9946 is -660. It reaches T1 line
// 13500 as a business loss, and the statement's validation asks for the kind of income.
TEST(SlipPosting, a_statement_with_no_kind_of_income_chosen_still_reaches_the_return)
{
    Person p;
    auto &statement
        = dynamic_cast<TaxData_T2125_New &>(*p.data.NewFormDataItem(125, 0, true, 0, true)->data);
    ASSERT_EQ(statement.fld_IsBusiOrProf.value, -1);
    EXPECT_TRUE(setAmount(&statement, "fld_a_1_1", 8.0));
    EXPECT_TRUE(setAmount(&statement, "fld_a_UCC1_1", 3300.0));
    p.step1();
    EXPECT_NEAR(statement.fld_9946.value, -660, 0.001);
    EXPECT_NEAR(p.t1->fld_135.value, -660, 0.001);
    EXPECT_NEAR(p.t1->fld_137.value, 0, 0.001);
    std::list<CString> messages;
    statement.Validate(2, messages);
    EXPECT_NE(std::find(messages.begin(),
                  messages.end(),
                  CString("Please choose if it's for business or professional income.")),
        messages.end());
}

TEST(SlipPosting, t2205_holder_amount_goes_by_age)
{
    for (bool senior : {false, true}) {
        SCOPED_TRACE(senior);
        Person p;
        if (senior)
            p.t1->fld_DOB = QDate(1950, 6, 1);
        auto &t2205 = p.form<CTaxData_T2205>(124);
        t2205.fld_bException = 1;
        t2205.fld_RRIFReceived = 3000;
        p.step1();
        EXPECT_EQ(t2205.fld_TaxYear.value, CString("2023"));
        EXPECT_NEAR(p.t1->fld_ws_11500.fld_ws_115_T2205.value, senior ? 3000 : 0, 0.001);
        EXPECT_NEAR(p.t1->fld_ws_13000.fld_ws_130_T2205.value, senior ? 0 : 3000, 0.001);
    }
}

TEST(SlipPosting, schedule_4_slip_amounts_start_afresh_each_pass)
{
    struct Case
    {
        const char *name;
        ENUMTYPE_SLIP slip;
        const char *box;
        double amount;
        std::function<double(TaxData_Sch4 &)> target;
    };
    const std::vector<Case> cases = {
        {"T3 other-than-eligible dividends",
            T3,
            "box_32",
            640,
            [](TaxData_Sch4 &f) {
                return f.fld_noneligible_dividend_rows.row(5).amount.value;
            }},
        {"T3 eligible dividends",
            T3,
            "box_50",
            720,
            [](TaxData_Sch4 &f) {
                return f.fld_dividend_11.value;
            }},
        {"T3 other investment income",
            T3,
            "box_25",
            150,
            [](TaxData_Sch4 &f) {
                return f.fld_interest_otherslip.value;
            }},
        {"T4PS eligible dividends",
            T4PS,
            "box_31",
            333,
            [](TaxData_Sch4 &f) {
                return f.fld_dividend_11.value;
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Person p;
        p.deemedResident();
        setBox(p.add(c.slip), c.box, c.amount);
        p.step1();
        p.step1();
        auto *sch4 = dynamic_cast<TaxData_Sch4 *>(p.data.GetFormData(5, false));
        ASSERT_NE(sch4, nullptr);
        EXPECT_NEAR(c.target(*sch4), c.amount, 0.001);
    }
}

TEST(SlipPosting, commission_statement_with_t1139_part_5)
{
    Person p;
    auto &commission
        = dynamic_cast<TaxData_T2125_New &>(*p.data.NewFormDataItem(131, 0, true, 0, true)->data);
    commission.fld_8230 = 700;
    commission.fld_bT1139 = 1;
    commission.fld_ws_iPart1 = 1;
    commission.fld_5_h = 100;
    commission.fld_5_j = 50;
    commission.fld_bPlacementAgencyIncome = 1;
    p.step1();
    // Line L of T1139 = 700 + 100 - 50.
    EXPECT_NEAR(p.t1->fld_139.value, 750, 0.001);
    EXPECT_NEAR(p.t1->fld_ws_PlacementAgency_Income.value, 750, 0.001);
    EXPECT_NEAR(p.t1->m_dT1139Amount9900, 100, 0.001);
    EXPECT_NEAR(p.t1->m_dT1139Amount9901, 50, 0.001);
    EXPECT_FALSE(commission.fld_t1139_name.value.IsEmpty());
    EXPECT_EQ(p.t1->m_nT5013CommissionCount, 1);

    commission.fld_bT1139 = 0;
    p.step1();
    EXPECT_NEAR(p.t1->fld_139.value, 700, 0.001);
    EXPECT_FALSE(p.t1->m_bHasT1139);
    EXPECT_NEAR(p.t1->m_dT1139Amount9900, 0, 0.001);
    EXPECT_TRUE(commission.fld_t1139_name.value.IsEmpty());
}

TEST(SlipPosting, fishing_income_on_a_t4_is_kept_apart)
{
    Person p;
    auto &issued
        = dynamic_cast<TaxData_T2121New &>(*p.data.NewFormDataItem(51, 0, true, 0, true)->data);
    issued.fld_inc_rows.row(1).amount = 4000;
    issued.fld_ws_T4SlipIssued = 1;
    auto &other
        = dynamic_cast<TaxData_T2121New &>(*p.data.NewFormDataItem(51, 0, true, 0, true)->data);
    other.fld_inc_rows.row(1).amount = 1500;
    p.step1();
    EXPECT_NEAR(p.t1->fld_143.value, 5500, 0.001);
    EXPECT_NEAR(p.t1->m_dFishingIncomeOnT4, 4000, 0.001);
    EXPECT_EQ(p.t1->m_nT5013FishingCount, 2);
}

TEST(SlipPosting, cpt20_takes_the_first_six_t4_slips)
{
    Person p;
    auto &cpt20 = p.form<TaxData_CPT20_New>(57);
    for (int i = 1; i <= 7; ++i) {
        CTaxData_Form &t4 = p.add(T4);
        dynamic_cast<CSlipData_T4 &>(t4).box_prov = 9;
        setBox(t4, "box_14", 1000.0 * i);
        setBox(t4, "box_16", 10.0 * i);
        if (i == 2) {
            dynamic_cast<CSlipData_T4 &>(t4).box_bOverwrite_box_26 = 1;
            setBox(t4, "box_26", 1500);
        }
    }
    p.step1();
    EXPECT_NEAR(cpt20.fld_emp_rows.row(1).t4Earnings.value, 1000, 0.001);
    EXPECT_NEAR(cpt20.fld_emp_rows.row(2).t4Earnings.value, 1500, 0.001)
        << "box 26 wins over box 14";
    EXPECT_NEAR(cpt20.fld_emp_rows.row(6).t4Earnings.value, 6000, 0.001);
    EXPECT_NEAR(cpt20.fld_emp_rows.row(6).cpp.value, 60, 0.001);
}

TEST(SlipPosting, t2204_and_schedule_11_inputs)
{
    Person p;
    CTaxData_Form &t4 = p.add(T4);
    dynamic_cast<CSlipData_T4 &>(t4).box_prov = 9;
    setBox(t4, "box_14", 30000);
    setBox(t4, "box_18", 490);
    dynamic_cast<CSlipData_T4 &>(t4).box_bOverwrite_box_24 = 1;
    setBox(t4, "box_24", 29000);
    auto &sch11 = p.form<TaxData_Sch11>(11);
    sch11.fld_ColB_Month = 2;
    sch11.fld_320 = 9000;
    p.step1();
    auto *t2204 = dynamic_cast<TaxData_T2204_New *>(p.data.GetFormData(23, false));
    ASSERT_NE(t2204, nullptr);
    EXPECT_NEAR(t2204->fld_part2_1.value, 29000, 0.001);
    EXPECT_NEAR(t2204->fld_part2_PremiumDeducted1.value, 490, 0.001);
    EXPECT_NEAR(t2204->m_insurableEarnings, 29000, 0.001);
    EXPECT_FALSE(t2204->m_hasQuebecEmployment);
    EXPECT_NEAR(sch11.fld_ColB_Month.value, 2, 0.001) << "no slip months leave the user's count";
    EXPECT_NEAR(sch11.fld_320.value, 9000, 0.001) << "lower slip fees never replace higher ones";
}

TEST(SlipPosting, dependant_counts)
{
    Person p;
    p.dependants.AllocData(3);
    auto row = [&](int i, int birthYear, int relationship, int infirm) {
        _OneDependantInfoStru *d = p.dependants.GetAt(i);
        d->setFirstName("Kid");
        d->m_dob = QDate(birthYear, 3, 1);
        d->m_nRelationship = relationship;
        d->m_nInfirm = infirm;
    };
    row(0, 2015, 0, 0); // child, 8
    row(1, 2010, 0, 1); // infirm child, 13
    row(2, 1950, 2, 1); // infirm parent, 73
    p.step1();
    EXPECT_EQ(p.t1->m_nChildrenUnder18, 2);
    EXPECT_EQ(p.t1->m_nInfirmDependants, 2);
    EXPECT_EQ(p.t1->m_nInfirmDependants18Plus, 1);
}

TEST(SlipPosting, principal_residence_gains_of_both_designations_reach_line_15800)
{
    Person p;
    // Individual: bought 2014 (10 years), 5 designated; 500000 - (200000 + 20000) = 280000,
    // less 280000 x 6 / 10 = 168000 exempt: line 57 = 112000.
    auto &own = p.form<TaxData_T2091>(Form::T2091.id);
    own.fld_9955 = "2014";
    own.fld_year1 = 5;
    own.fld_7 = 500000;
    own.fld_8 = 20000;
    own.fld_9 = 200000;
    // Estate: bought 2020 (4 years), none designated; 10000 - 4000 = 6000, less 6000 x 1 / 4 =
    // 1500 exempt: line 57 = 4500.
    auto &estate = p.form<TaxData_T2091>(Form::T1255.id);
    estate.fld_9955 = "2020";
    estate.fld_7 = 10000;
    estate.fld_9 = 4000;
    // The first pass makes Schedule 3; it counts from the next pass on.
    p.step1();
    p.step1();
    EXPECT_DOUBLE_EQ(own.fld_56.value, 112000);
    EXPECT_DOUBLE_EQ(estate.fld_56.value, 4500);
    auto *gains = dynamic_cast<CTaxData_Schedule_3 *>(p.data.GetFormData(Form::SCH3, false));
    ASSERT_NE(gains, nullptr);
    EXPECT_DOUBLE_EQ(gains->fld_158_netgain.value, 116500);
}

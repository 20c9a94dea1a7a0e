#include "CFamilyTaxData.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T5013.h"
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include "PartnershipStatement.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "_OneDependantInfoStru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The deduction forms' results reach the T1 through the whole calculation.

namespace {

constexpr double cent = 0.01;
constexpr ENUMTYPE_SLIP t4Slip = 1;
constexpr ENUMTYPE_SLIP t4aSlip = 2;
constexpr ENUMTYPE_SLIP t4eSlip = 5;
constexpr ENUMTYPE_SLIP prppSlip = 22;

class DeductionFormsDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startSingleReturn(*filer(), Province::NonResident);
        addSlip(t4Slip, "box_14", 50000.0);
    }

    IndividualTaxData *filer() { return family._getIndvTaxData(CFamilyTaxData::FilerIndex); }
    TaxData_T1New *t1() { return dynamic_cast<TaxData_T1New *>(filer()->GetFormData(1, false)); }

    template <class T>
    T *add(ENUMTYPE_FORM formId, IndividualTaxData *person = nullptr)
    {
        return dynamic_cast<T *>((person ? person : filer())->GetFormData(formId, true));
    }

    CTaxData_Form *addSlip(ENUMTYPE_SLIP slipId, const char *box, double amount)
    {
        CTaxData_Form *slip = filer()->NewSlipData(slipId, 0, 0)->data;
        EXPECT_TRUE(setAmount(slip, box, amount)) << box;
        return slip;
    }

    void calculate() { family.Calculate(-1, nullptr); }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
};

TEST_F(DeductionFormsDriver, every_T1M_adds_its_allowable_amount_to_line_21900)
{
    t1()->fld_219A = 500.0;
    const auto addMove = [this] {
        return dynamic_cast<TaxData_T1MNew *>(
            filer()->NewFormDataItem(Form::T1M, filer()->GetNextUniqueID(), true, 0, true)->data);
    };
    for (double expenses : {3000.0, 2000.0}) {
        auto *t1m = addMove();
        t1m->fld_1 = 100.0;
        t1m->fld_exp_travel = expenses;
        t1m->fld_eligible_income = 50000.0;
    }
    // a third move with reimbursements above its costs takes nothing off the others
    auto *overpaid = addMove();
    overpaid->fld_1 = 100.0;
    overpaid->fld_exp_travel = 1000.0;
    overpaid->fld_reimbursement = 4000.0;
    overpaid->fld_eligible_income = 50000.0;
    calculate();
    // 500 typed on the T1 + 3000 + 2000 + 0
    EXPECT_NEAR(t1()->fld_219.value, 5500.0, cent);
}

TEST_F(DeductionFormsDriver, T1229_and_Schedule_12_lines_follow_their_forms_and_their_removal)
{
    auto *t1229 = add<CTaxData_T1229>(Form::T1229);
    t1229->fld_ccee_line_1 = 2000.0;
    t1229->fld_ccee_line_14 = 2000.0;
    t1229->fld_part5_1 = 300.0;
    auto *sch12 = add<TaxData_Sch12_2016>(Form::SCH12);
    sch12->fld_expense_rows.row(1).Amount = 26500.0;
    sch12->fld_3 = 5000.0;
    calculate();
    EXPECT_NEAR(t1()->fld_224.value, 2000.0, cent);
    EXPECT_NEAR(t1()->fld_31285.value, 15000.0, cent);

    filer()->RemoveFormData(filer()->GetFormData(Form::T1229, false), true);
    filer()->RemoveFormData(filer()->GetFormData(Form::SCH12, false), true);
    calculate();
    EXPECT_EQ(t1()->fld_224.value, 0.0);
    EXPECT_EQ(t1()->fld_31285.value, 0.0);
}

TEST_F(DeductionFormsDriver, T90_is_made_from_exempt_slips_and_caps_schedule_6)
{
    // A deemed resident reports the T4E whole; a true non-resident leaves it off.
    t1()->fld_177 = 2;
    addSlip(t4Slip, "box_71", 30000.0);
    CTaxData_Form *t4e = addSlip(t4eSlip, "box_18", 3000.0);
    setAmount(t4e, "box_14", 3000.0);
    *static_cast<CBoolField *>(t4e->FindField("box_IsIndian")) = 1;
    CTaxData_Form *t4a = addSlip(t4aSlip, "box_197", 600.0);
    setAmount(t4a, "box_203", 400.0);
    *static_cast<CBoolField *>(t4a->FindField("box_isIndian")) = 1;
    auto *sch6 = add<TaxData_Sch6>(Form::SCH6);
    calculate();
    auto *t90 = dynamic_cast<TaxData_T90 *>(filer()->GetFormData(Form::T90, false));
    ASSERT_NE(t90, nullptr);
    EXPECT_NEAR(t90->fld_Box71T4.value, 30000.0, cent);
    // line 9: T4E box 18 3000 + T4A boxes 197 and 203, 1000
    EXPECT_NEAR(t90->fld_EIBenefit.value, 4000.0, cent);
    EXPECT_NEAR(t90->fld_10000.value, 30000.0, cent);
    // line 10026 = 30000 + 4000
    EXPECT_NEAR(t90->fld_10026.value, 34000.0, cent);
    ASSERT_NE(sch6, nullptr);
    EXPECT_NEAR(sch6->taxExemptCapLine4, t1()->fld_10105.value + 30000.0, cent);
    EXPECT_NEAR(sch6->taxExemptCapLine8, t1()->fld_10105.value + 34000.0, cent);

    // net rental losses typed on line 15 lower line 10026 and so the second cap
    t90->fld_Rental_losses = 1500.0;
    calculate();
    EXPECT_NEAR(t90->fld_10026.value, 32500.0, cent);
    EXPECT_NEAR(sch6->taxExemptCapLine8, t1()->fld_10105.value + 32500.0, cent);
}

TEST_F(DeductionFormsDriver, RC383_is_made_from_PRPP_slips_and_takes_the_exempt_earnings)
{
    CTaxData_Form *prpp = addSlip(prppSlip, "box_EmployeeAmtExemptIncPriorYear", 1200.0);
    setAmount(prpp, "box_EmployeeAmtExemptIncCurYear", 300.0);
    addSlip(t4Slip, "box_71", 25000.0);
    calculate();
    auto *rc383 = dynamic_cast<TaxData_RC383 *>(filer()->GetFormData(Form::RC383, false));
    ASSERT_NE(rc383, nullptr);
    EXPECT_NEAR(rc383->fld_Line4.value, 1200.0, cent);
    EXPECT_NEAR(rc383->fld_Line5.value, 300.0, cent);
    EXPECT_NEAR(rc383->fld_5882.value, 1500.0, cent);
    // Contributions out of tax-exempt income are not deductible: RC383 reports them, and line
    // 20800 takes none of them.
    EXPECT_NEAR(t1()->fld_208.value, 0.0, cent);
    // an entry of 10000 is raised to the box-71 total of 25000, one of 30000 stays
    for (const auto &[entered, kept] : {std::pair {10000.0, 25000.0}, {30000.0, 30000.0}}) {
        rc383->fld_5875 = entered;
        calculate();
        EXPECT_NEAR(rc383->fld_5875.value, kept, cent) << entered;
        EXPECT_NEAR(rc383->fld_total.value, kept, cent) << entered;
    }
}

// The family's one child, Dan Lee, born as given, on the person's T778 with the care paid for him.
TaxData_T778New *addChildCare(
    CFamilyTaxData &family, IndividualTaxData &person, const QDate &born, double paid)
{
    DependantInfoStruct &deps = family.getDepInfo();
    deps.AllocData(DependantInfoStruct::MaxDependants);
    _OneDependantInfoStru *child = deps.GetAt(0);
    auto *t778 = dynamic_cast<TaxData_T778New *>(person.GetFormData(Form::T778, true));
    if (!child || !t778)
        return nullptr;
    child->setFirstName("Dan");
    child->setLastName("Lee");
    child->m_dob = born;
    child->m_nRelationship = 1;
    t778->fld_child_rows.row(1).idxFullInfoDep = 1;
    t778->fld_care_rows.row(1).idxDep = 1;
    t778->fld_care_rows.row(1).kid_exp = paid;
    return t778;
}

// Part D's line 21 is the net income before the child care deduction, on every calculation,
// not with the deduction of the calculation before added back a second time.
TEST(DeductionFormsStudent, T778_line_21_takes_the_net_income_without_line_21400_once)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    EXPECT_TRUE(setAmount(filer->NewSlipData(t4Slip, 0, 0)->data, "box_14", 4500.0));
    TaxData_T778New *t778 = addChildCare(family, *filer, QDate(2019, 2, 11), 7000.0);
    ASSERT_NE(t778, nullptr);
    // A full-time student for 40 weeks.
    t778->fld_week2 = 40.0;
    // Part B: line 4 8,000, line 5 7,000, line 6 2/3 of 4,500 = 3,000: line 9 3,000. Part D:
    // line 15 8,000 x 2.5% = 200, line 16 40 x 200 = 8,000; line 19 8,000 - 3,000 = 5,000;
    // line 20 7,000 - 3,000 = 4,000; line 21 2/3 of 4,500 = 3,000: line 23 3,000, line 21400
    // 3,000 + 3,000 = 6,000.
    for (int pass = 1; pass <= 3; ++pass) {
        family.Calculate(-1, nullptr);
        EXPECT_NEAR(t778->fld_21_a.value, 4500.0, cent) << pass;
        EXPECT_NEAR(t778->fld_23.value, 3000.0, cent) << pass;
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        EXPECT_NEAR(t1->fld_214.value, 6000.0, cent) << pass;
    }
}

// Earned income is work: employment and a business carried on alone or as an active partner.
// An Ontario parent, T4 6,000, one child born 2020, 8,000 of child care paid; Part B line 1
// 1 x 8,000 = 8,000, line 5 8,000, line 6 2/3 of the earned income.
//   Rents (T776 20,000 less property taxes 5,000), a rental partnership's 15,000 and line
//   12200's 9,000 are not earned: 2/3 x 6,000 = 4,000 on line 21400.
//   A business on a T2125 (a rental business among them) or an active partner's business share
//   of 3,000 is: 2/3 x 9,000 = 6,000.
//   So is every other part of s. 63(3): a taxable scholarship of 3,000 on line 13010 (T4A box
//   105), an apprenticeship grant (T4A box 130) or a Canada recovery benefit (T4A box 202) of
//   3,000 on line 13000 (s. 56(1)(n), (n.1), (r)), and T4 box 71's 3,000 of employment income
//   the Indian Act exempts (s. 81(1)(a)): 2/3 x 9,000 = 6,000; an emergency volunteer's 1,000
//   that s. 81(4) exempts (line 10105): 2/3 x 7,000 = 4,666.67.
// Line 55300 of the barcode, the earned income beyond the T1's lines, is 0 in each but the exempt
// employment income's 3,000.
TEST(DeductionFormsEarnedIncome, T778_counts_work_not_rents_nor_a_limited_partners_income)
{
    struct Case
    {
        const char *what;
        std::function<void(IndividualTaxData &)> add;
        double earned, line21400;
        double line55300 = 0.0;
    };
    const auto addT4A = [](IndividualTaxData &person, const char *box, double amount) {
        CTaxData_Form *slip = person.NewSlipData(t4aSlip, 0, 0)->data;
        EXPECT_TRUE(setAmount(slip, box, amount)) << box;
        return slip;
    };
    const Case cases[] = {
        {"rents",
            [](IndividualTaxData &person) {
                auto &rents = dynamic_cast<TaxData_T776New &>(
                    *person.NewFormDataItem(Form::T776, 0, true, 0, true)->data);
                rents.fld_ownership = TaxData_T776New::SoleProprietor;
                rents.fld_property_rows.row(1).income = 20000.0;
                rents.expenseRow(9).expense = 5000.0; // property taxes
            },
            6000.0,
            4000.0},
        {"a rental partnership",
            [](IndividualTaxData &person) {
                addPartnershipStatement(person, {{CTaxData_T5013::kRentalEntry, 15000.0}});
            },
            6000.0,
            4000.0},
        {"line 12200",
            [](IndividualTaxData &person) {
                person.GetFormData(Form::SCH4, true);
                dynamic_cast<TaxData_T1New *>(person.GetFormData(Form::T1, false))
                    ->fld_ws_12200.fld_partnership_2
                    = 9000.0;
            },
            6000.0,
            4000.0},
        {"a business on a T2125",
            [](IndividualTaxData &person) {
                auto &business = dynamic_cast<TaxData_T2125_New &>(
                    *person.NewFormDataItem(Form::T2125, 0, true, 0, true)->data);
                business.fld_IsBusiOrProf = 0;
                business.m_wsBusiSales.fld_ws_a = 3000.0;
            },
            9000.0,
            6000.0},
        {"an active partner's business share",
            [](IndividualTaxData &person) {
                addPartnershipStatement(person, {{CTaxData_T5013::kBusinessEntry, 3000.0}});
            },
            9000.0,
            6000.0},
        {"a taxable scholarship on line 13010",
            [&addT4A](IndividualTaxData &person) {
                CTaxData_Form *slip = addT4A(person, "box_105", 3000.0);
                dynamic_cast<CIntField &>(*slip->FindField("box_105_edueligible")) = 2;
            },
            9000.0,
            6000.0},
        {"an apprenticeship grant",
            [&addT4A](IndividualTaxData &person) { addT4A(person, "box_130", 3000.0); },
            9000.0,
            6000.0},
        {"a Canada recovery benefit",
            [&addT4A](IndividualTaxData &person) { addT4A(person, "box_202", 3000.0); },
            9000.0,
            6000.0},
        {"employment income the Indian Act exempts",
            [](IndividualTaxData &person) {
                CTaxData_Form *exempt = addT4(person, 0.0, 0.0, 0.0, Province::ON);
                EXPECT_TRUE(setAmount(exempt, "box_71", 3000.0));
            },
            9000.0,
            6000.0,
            3000.0},
        // Typed on line 10105, or on the slip's box 87, which reaches that line.
        {"an emergency volunteer's exempt allowance",
            [](IndividualTaxData &person) {
                CFloatField &line10105
                    = dynamic_cast<TaxData_T1New *>(person.GetFormData(Form::T1, false))->fld_10105;
                line10105 = 1000.0;
                line10105.setTypedByPerson(true);
            },
            7000.0,
            4666.67},
        {"an emergency volunteer's exempt allowance on a T4",
            [](IndividualTaxData &person) {
                CTaxData_Form *volunteer = addT4(person, 0.0, 0.0, 0.0, Province::ON);
                EXPECT_TRUE(setAmount(volunteer, "box_87", 1000.0));
            },
            7000.0,
            4666.67},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::ON);
        addT4(*filer, 6000.0, 0.0, 0.0, Province::ON);
        TaxData_T778New *t778 = addChildCare(family, *filer, QDate(2020, 2, 11), 8000.0);
        ASSERT_NE(t778, nullptr);
        c.add(*filer);

        family.Calculate(-1, nullptr);

        EXPECT_NEAR(t778->fld_ws_6_a.fld_ws_earnincome.value, c.earned, cent);
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        EXPECT_NEAR(t1->fld_214.value, c.line21400, cent);
        EXPECT_NEAR(filer->CalculateF5530ForT778(), c.line55300, cent);
    }
}

TEST(DeductionFormsCoupled, T778_asks_for_exactly_one_higher_income_spouse)
{
    const std::string message = "Only one spouse can be the one with the higher net income on "
                                "form T778; tick the box on exactly one return.";
    struct Row
    {
        const char *what;
        bool filerTicks, spouseTicks, message;
    };
    const Row rows[] = {
        {"both tick", true, true, true},
        {"neither ticks", false, false, true},
        {"the filer ticks", true, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        buildCoupledReturn(family, Province::NonResident);
        IndividualTaxData *persons[] = {family._getIndvTaxData(CFamilyTaxData::FilerIndex),
            family._getIndvTaxData(CFamilyTaxData::SpouseIndex)};
        const bool ticks[] = {row.filerTicks, row.spouseTicks};
        for (int i = 0; i < 2; ++i) {
            auto *t778 = dynamic_cast<TaxData_T778New *>(persons[i]->GetFormData(Form::T778, true));
            ASSERT_NE(t778, nullptr);
            t778->fld_care_rows.row(1).idxDep = 2;
            t778->fld_care_rows.row(1).kid_exp = 2000.0;
            t778->fld_bIsHigherIncome = ticks[i];
        }
        family.Calculate(-1, nullptr);
        for (IndividualTaxData *person : persons) {
            auto *t778 = dynamic_cast<TaxData_T778New *>(person->GetFormData(Form::T778, false));
            std::list<CString> messages;
            t778->Validate(0, messages);
            const bool found = std::any_of(messages.begin(), messages.end(), [&](const CString &m) {
                return m.toStdString() == message;
            });
            EXPECT_EQ(found, row.message);
        }
    }
}

} // namespace

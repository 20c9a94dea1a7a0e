#include "NBTaxManager.h"

#include "CWizData_NB.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1258New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr double tiny = 1e-6;

// The first stage with the T1 alone: no federal schedule, T1206, T2036, T691 or T1219.
void firstStage(NBTaxManager &manager, TaxData_T1New &t1)
{
    const std::list<TaxData_T2209_2036 *> none;
    manager.CalcProvTax_BeforeExchData(
        &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr);
}

TEST(NBTaxManager, four_brackets_however_often_dependants_change)
{
    NBTaxManager manager;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::NB);
    manager.setDepInfo(&deps);
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 4);
    struct Level
    {
        double threshold, rate, taxBelow;
    };
    const Level levels[] = {{0.0, 0.094, 0.0},
        {47715.0, 0.14, 4485.21},
        {95431.0, 0.16, 11165.45},
        {176756.0, 0.195, 24177.45}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, levels[i].threshold) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, levels[i].rate) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).taxBelow, levels[i].taxBelow) << i;
    }
    std::list<double> thresholds;
    manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double> {47715.0, 95431.0, 176756.0}));
}

TEST(NBTaxManager, names_the_partner_forms_and_none_for_schedule_12)
{
    NBTaxManager manager;
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::NB_S2},
        {Form::NB_S2, Form::SCH2},
        {Form::SCH11, Form::NB_S11},
        {Form::NB_S11, Form::SCH11},
        {Form::NB_S12, Form::None},
        {Form::NB428, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;
}

TEST(NBTaxManager, forgets_a_freed_form_whatever_the_flag)
{
    NBTaxManager manager;
    EXPECT_EQ(manager.NewFormData(Form::NL428, true), nullptr);
    CTaxData_Form *kept = manager.NewFormData(Form::NB428, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(manager.m_pNbTax, kept);
    CTaxData_Form *copy = manager.NewFormData(Form::NB428, false);
    EXPECT_TRUE(manager.FreeFormData(copy, true));
    EXPECT_EQ(manager.m_pNbTax, kept);
    auto stranger = std::make_unique<CTaxData_Form>(Form::NB428);
    EXPECT_FALSE(manager.FreeFormData(stranger.get(), true));
    // Freed with the flag clear, the remembered form must not stay behind as a dangling slot.
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_pNbTax, nullptr);
}

TEST(NBTaxManager, every_new_brunswick_form_is_a_record_of_its_own_fields)
{
    NBTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[] = {{Form::NB428, 119},
        {Form::NB_S2, 15},
        {Form::NB_S11, 18},
        {Form::T1258, 14},
        {Form::NB_S12, 99}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        CFloatField *last = nullptr;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                last = amount;
        }
        ASSERT_NE(last, nullptr) << id;
        *last = 123.25;
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0)
            << id;
        EXPECT_FALSE(*copy != *form) << id;
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
    // The two page-only amounts of page 4 are not stored.
    TaxData_NB_Tax nb428;
    for (CField *field : nb428.fields()) {
        EXPECT_NE(field, &nb428.fld_lowinc_baseamt);
        EXPECT_NE(field, &nb428.fld_lowinc_rate);
    }
}

TEST(NBTaxManager, a_manager_with_only_a_side_form_runs_every_operation_safely)
{
    // A non-resident return may load the manager for a T1258 or a Schedule 12 alone.
    for (ENUMTYPE_FORM side : {Form::None, Form::T1258, Form::NB_S12}) {
        NBTaxManager manager;
        DependantInfoStruct deps;
        TaxData_T1New t1;
        TaxData_T1KSNew t1ks;
        TaxData_T2203 t2203;
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        std::unique_ptr<CTaxData_Form> form(
            side == Form::None ? nullptr : manager.NewFormData(side, true));
        const std::list<TaxData_T2209_2036 *> none;
        manager.SetTaxReturnDefaultValues(&t1, nullptr);
        manager.ExchangeDataBeforeCalc(false, Form::NB428, &t1);
        manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
        firstStage(manager, t1);
        NBTaxManager spouse;
        manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
        manager.CalcProvTax_AfterExchData(
            &t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
        manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
        manager.CalcProvCredit(&t1, nullptr, nullptr, none);
        manager.ReadDataFromWizards();
        manager.WriteDataToWizards();
        t1ks.fld_Tuition_Unused_Prov = 5.0;
        manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
        EXPECT_EQ(t1ks.fld_Tuition_Unused_Prov.value, 0.0);
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, nullptr, messages));
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
        EXPECT_EQ(t1.fld_428.value, 0.0);
        EXPECT_EQ(t1.fld_479.value, 0.0);
        for (int code : {5804, 615609, 11001}) {
            double amount = 7.0;
            EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
            EXPECT_EQ(amount, 0.0) << code;
        }
        int claim = 7;
        EXPECT_FALSE(manager.getProvAmountClaimed(615701, claim));
        EXPECT_EQ(claim, 0);
        double amount = 7.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
        EXPECT_EQ(amount, 0.0);
        EXPECT_FALSE(manager.setProvAmountClaimed(11001, 10.0));
        if (form)
            manager.FreeFormData(form.release(), true);
    }
}

TEST(NBTaxManager, answers_amounts_and_the_reduction_claim_by_code)
{
    NBTaxManager manager;
    std::unique_ptr<CTaxData_Form> nb428(manager.NewFormData(Form::NB428, true));
    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::NB_S11, true));
    TaxData_NB_Tax &nb = *manager.m_pNbTax;
    nb.fld_base_amount = 12458.0;
    nb.fld_cpp_emp_rc269 = 250.0;
    nb.fld_unused_lowinccredit = 446.0;
    // The claim the calculation chose, not the box.
    nb.fld_bClaimLowIncCredit.value = 0;
    nb.m_bClaimsReduction = true;
    manager.m_pNbSch11->fld_59200 = 800.0;
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 1500.0));
    const std::pair<int, double> answers[]
        = {{5804, 12458.0}, {5824269, 250.0}, {615609, 446.0}, {5920, 800.0}, {11001, 1500.0}};
    for (const auto &[code, expected] : answers) {
        double amount = 0.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, expected) << code;
    }
    double amount = 3.0;
    EXPECT_FALSE(manager.getProvAmountClaimed(5833, amount));
    EXPECT_EQ(amount, 0.0);
    int claim = 0;
    EXPECT_TRUE(manager.getProvAmountClaimed(615701, claim));
    EXPECT_EQ(claim, 1);
    EXPECT_FALSE(manager.getProvAmountClaimed(618601, claim));
    EXPECT_EQ(claim, 0);
    manager.FreeFormData(nb428.release(), true);
    manager.FreeFormData(s11.release(), true);
}

TEST(NBTaxManager, the_interview_answers_travel_to_nb428_clamped_and_back)
{
    NBTaxManager manager;
    EXPECT_TRUE(manager.FreeWizardData());
    // Without NB428 nothing is read or written.
    auto *wizard = dynamic_cast<CWizData_NB *>(manager.NewWizardData());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->formId(), TaxWizard::Provincial);
    EXPECT_TRUE(wizard->fields().empty());
    wizard->m_politicalContributions = 300.0;
    manager.ReadDataFromWizards();
    manager.WriteDataToWizards();
    EXPECT_EQ(wizard->m_politicalContributions.value, 300.0);

    std::unique_ptr<CTaxData_Form> nb428(manager.NewFormData(Form::NB428, true));
    wizard->m_politicalContributions = -300.0;
    wizard->m_spouseUnusedReduction = -5.0;
    wizard->m_ventureCapitalCredit = 700.0;
    wizard->m_claimLowIncomeReduction.value = 1;
    wizard->Calculate02();
    manager.ReadDataFromWizards();
    EXPECT_EQ(manager.m_pNbTax->fld_6155.value, 0.0);
    EXPECT_EQ(manager.m_pNbTax->fld_6156.value, 0.0);
    EXPECT_EQ(manager.m_pNbTax->fld_6167.value, 700.0);
    EXPECT_TRUE(manager.m_pNbTax->fld_bClaimLowIncCredit.IsChecked());
    manager.m_pNbTax->fld_6155 = 250.0;
    manager.WriteDataToWizards();
    EXPECT_EQ(wizard->m_politicalContributions.value, 250.0);
    EXPECT_TRUE(manager.FreeWizardData());
    EXPECT_EQ(manager.m_pWizData, nullptr);
    manager.FreeFormData(nb428.release(), true);
}

TEST(NBTaxManager, the_spouse_unused_reduction_goes_only_to_one_who_does_not_claim)
{
    NBTaxManager me, spouse;
    std::unique_ptr<CTaxData_Form> mine(me.NewFormData(Form::NB428, true));
    std::unique_ptr<CTaxData_Form> theirs(spouse.NewFormData(Form::NB428, true));
    spouse.m_pNbTax->fld_unused_lowinccredit = 300.0;
    // As the calculation chose: this person does not claim, then does.
    me.m_pNbTax->m_bClaimsReduction = false;
    me.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    EXPECT_EQ(me.m_pNbTax->fld_6156.value, 300.0);
    me.m_pNbTax->m_bClaimsReduction = true;
    me.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    EXPECT_EQ(me.m_pNbTax->fld_6156.value, 0.0);
    me.FreeFormData(mine.release(), true);
    spouse.FreeFormData(theirs.release(), true);
}

TEST(NBTaxManager, spouse_schedule_2_takes_the_spouse_amounts_by_code)
{
    NBTaxManager me, spouse;
    std::unique_ptr<CTaxData_Form> s2(me.NewFormData(Form::NB_S2, true));
    std::unique_ptr<CTaxData_Form> theirs(spouse.NewFormData(Form::NB428, true));
    TaxData_NB_Tax &nb = *spouse.m_pNbTax;
    nb.fld_age_amount = 5615.0;
    nb.fld_pension_inc = 1000.0;
    nb.fld_disability = 9309.0;
    nb.fld_base_amount = 12458.0;
    nb.fld_cpp_emp = 3000.0;
    nb.fld_cpp_emp_rc269 = 100.0;
    nb.fld_ei = 900.0;
    nb.fld_tuition = 400.0;
    me.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    const TaxData_NB_Sch2 &sch2 = *me.m_pNbSch2;
    EXPECT_EQ(sch2.fld_1.value, 5615.0);
    EXPECT_EQ(sch2.fld_2.value, 1000.0);
    EXPECT_EQ(sch2.fld_3.value, 9309.0);
    EXPECT_EQ(sch2.fld_SpF58040.value, 12458.0);
    EXPECT_EQ(sch2.fld_SpLine24.value, 4000.0);
    EXPECT_EQ(sch2.fld_SpF58560.value, 400.0);
    me.FreeFormData(s2.release(), true);
    spouse.FreeFormData(theirs.release(), true);
}

TEST(NBTaxManager, validation_compares_federal_and_provincial_claims)
{
    NBTaxManager manager;
    std::unique_ptr<CTaxData_Form> nb428(manager.NewFormData(Form::NB428, true));
    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::NB_S11, true));
    TaxData_T1New t1;
    TaxData_Sch11 sch11;
    TaxData_Sch2 sch2;
    // Held raw: less than 0.009 on line 31600 is no claim.
    t1.fld_316.value = 0.005;
    t1.fld_330 = 1000.0;
    manager.m_pNbSch11->fld_59200 = 500.0;
    std::list<CString> messages;
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    const std::list<CString> expected {
        CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and "
                "field 5868 of Provincial Tax Form at the same time."),
        CString("Please add both Federal and Provincial (New Brunswick) Schedule 2 into tax "
                "return."),
        CString("To transfer a tuition/education amount to a supporting individual, it must be "
                "claimed in field 327 of Federal Schedule 11 and field 5920 of Provincial "
                "Schedule 11 at the same time.")};
    EXPECT_EQ(messages, expected);

    // A federal transfer alone is not a validation message, only a warning before filing.
    manager.m_pNbSch11->fld_59200 = 0.0;
    sch11.fld_transferamt = 500.0;
    t1.fld_330 = 0.0;
    messages.clear();
    manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
        CString("You claimed a transfer amount in field 32700 in federal Schedule 11, however you "
                "didn't claim the relating field 59200 in provincial Schedule 11."));
    manager.FreeFormData(nb428.release(), true);
    manager.FreeFormData(s11.release(), true);
}

// One pass of the New Brunswick stages for a resident with the three NB forms.
class NewBrunswickPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        for (ENUMTYPE_FORM id : {Form::NB428, Form::NB_S11, Form::T1258, Form::NB_S12})
            forms.emplace_back(manager.NewFormData(id, true));
        t1.setMainTaxProvince(Province::NB);
        for (auto &form : forms)
            form->setMainTaxProvince(Province::NB);
        t1.m_dDaysInYear = 365.0;
        t1.m_dResidenceDays = 365.0;
        t1.m_dPeriodDays = 365.0;
        t1.m_dCreditDays = 365.0;
    }

    void TearDown() override
    {
        for (auto &form : forms)
            manager.FreeFormData(form.release(), true);
    }

    void runPass()
    {
        const std::list<TaxData_T2209_2036 *> none;
        firstStage(manager, t1);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(
            &t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, nullptr, none);
    }

    NBTaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

TEST_F(NewBrunswickPass, tax_on_taxable_income_at_each_threshold_and_above)
{
    const std::pair<double, double> cases[] = {
        // Line 6 (line 4 x rate) is entered in cents before line 8 adds line 7.
        {47715.0, 4485.21}, // 47,715 x 9.4 %
        {47715.01, 4485.21}, // 0.01 x 14 % = 0.0014 -> 0.00; + 4,485.21
        {95431.0, 11165.45}, // 47,716 x 14 % = 6,680.24; + 4,485.21
        {176756.0, 24177.45}, // 81,325 x 16 % = 13,012; + 11,165.45
        {200000.0, 28710.03}, // 23,244 x 19.5 % = 4,532.58; + 24,177.45
    };
    for (const auto &[income, tax] : cases) {
        t1.fld_260 = income;
        runPass();
        EXPECT_NEAR(manager.m_pNbTax->fld_tax_inc_tax.value, tax, tiny) << income;
    }
}

TEST_F(NewBrunswickPass, schedule_11_income_limit_switches_above_the_first_bracket)
{
    t1.fld_260 = 47715.0;
    runPass();
    EXPECT_EQ(manager.m_pNbSch11->fld_AdjTaxInc.value, 47715.0);
    // A cent above, line 8 over 9.4 % gives the income back (4,485.21 / 9.4 % = 47,715), so take
    // a few cents more: 0.05 x 14 % = 0.007 -> 0.01, line 8 4,485.22, and
    // 4,485.22 / 9.4 % = 47,715.106 -> 47,715.11.
    t1.fld_260 = 47715.05;
    runPass();
    EXPECT_NEAR(manager.m_pNbSch11->fld_AdjTaxInc.value, 47715.11, tiny);
    // Basic amount only before the tuition amount.
    EXPECT_NEAR(manager.m_pNbSch11->fld_MiscCredit.value, 12458.0, tiny);
}

TEST_F(NewBrunswickPass, sixty_thousand_gives_the_tax_line_and_the_t2203_column)
{
    // Line 8: 4,485.21 + 12,285 x 14 % = 6,205.11; credits with the pension amount
    // (12,458 + 1,000) x 9.4 % = 1,265.052 -> 1,265.05; tax 6,205.11 - 1,265.05 = 4,940.06.
    t1.fld_260 = 60000.0;
    t1.fld_236 = 60000.0;
    t1.m_dNetIncomeForCredits = 60000.0;
    t1.fld_314 = 1500.0;
    runPass();
    runPass();
    TaxData_NB_Tax &nb = *manager.m_pNbTax;
    EXPECT_NEAR(nb.fld_tax_inc_tax.value, 6205.11, tiny);
    // The pension line takes at most 1,000.
    EXPECT_EQ(nb.fld_pension_inc.value, 1000.0);
    EXPECT_NEAR(nb.fld_6150.value, 1265.05, tiny);
    EXPECT_EQ(nb.fld_lowinc_reduction.value, 0.0);
    EXPECT_NEAR(t1.fld_428.value, 4940.06, tiny);
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());

    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_NEAR(t1ks.fld_5804.value, 12458.0, tiny);
    EXPECT_NEAR(t2203.fld_5804_nb.value, 12458.0, tiny);
    EXPECT_NEAR(t2203.fld_nb_tax.value, 4940.06, tiny);
}

TEST_F(NewBrunswickPass, credits_above_the_tax_leave_nothing_used)
{
    t1.fld_260 = 10000.0;
    t1.fld_236 = 10000.0;
    t1.m_dNetIncomeForCredits = 10000.0;
    runPass();
    EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
    EXPECT_EQ(t1.fld_428.value, 0.0);
}

TEST_F(NewBrunswickPass, small_business_credit_and_renovation_credit_reach_the_return)
{
    t1.fld_260 = 60000.0;
    t1.fld_236 = 60000.0;
    t1.m_dNetIncomeForCredits = 60000.0;
    auto *t1258 = manager.m_pT1258;
    t1258->fld_6169 = 100000.0;
    auto *s12 = manager.m_pNbSch12;
    s12->m_receipts[0].amount = 3000.0;
    runPass();
    // T1258 takes the whole NB tax of line 93: 6,205.11 less 12,458 x 9.4 % = 1,171.052 ->
    // 1,171.05, so 5,034.06. The schedule 12 credit is 10 % of 3,000.
    EXPECT_NEAR(t1258->fld_5.value, 5034.06, tiny);
    EXPECT_NEAR(manager.m_pNbTax->fld_fromT1258.value, 5034.06, tiny);
    EXPECT_EQ(t1.fld_428.value, 0.0);
    EXPECT_NEAR(t1.fld_479.value, 300.0, tiny);
}

TEST_F(NewBrunswickPass, a_dependant_choice_outside_the_list_counts_as_none)
{
    t1.fld_ws5820_1.value = 7;
    t1.fld_ws5840_1.value = -3;
    t1.fld_260 = 30000.0;
    runPass();
    EXPECT_EQ(manager.m_pNbTax->infirmWorksheet(0)->GetDepIndex(), 0);
    EXPECT_EQ(manager.m_pNbTax->caregiverWorksheet(0)->GetDepIndex(), 0);
    EXPECT_EQ(manager.m_pNbTax->fld_infirmdep_amount.value, 0.0);
    EXPECT_EQ(manager.m_pNbTax->fld_caregiver.value, 0.0);
}

TEST_F(NewBrunswickPass, the_disability_claim_follows_the_form_edited_last)
{
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_TRUE(manager.m_pNbTax->fld_5844.IsClaimed());
    manager.m_pNbTax->fld_5844.fld_ws5844_claim.value = 0;
    manager.ExchangeDataBeforeCalc(false, Form::NB428, &t1);
    EXPECT_FALSE(t1.fld_ws_31600.fld_ws316_claim.IsChecked());
    // Skipped when asked to.
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(true, Form::T1, &t1);
    EXPECT_FALSE(manager.m_pNbTax->fld_5844.IsClaimed());
}

} // namespace

namespace {

// The tick is the person's, ticked once: a pass that takes the worked amount leaves it, so the
// typed amount stands again once the spouse is one who immigrated.
TEST_F(
    NewBrunswickPass, schedule_2_keeps_a_smaller_typed_age_amount_only_for_a_spouse_who_immigrated)
{
    forms.emplace_back(manager.NewFormData(Form::NB_S2, true));
    forms.back()->setMainTaxProvince(Province::NB);
    TaxData_NB_Sch2 &s2 = *manager.m_pNbSch2;
    t1.fld_nMaritalStatus = 0;
    t1.fld_DOBSpouse.value = QDate(1950, 1, 1);
    // Below the 41,799 threshold: the spouse's age amount is the whole 5,615.
    t1.m_dSpouseNetIncomeForCredits = 30000.0;
    t1.fld_260 = 60000.0;
    struct Case
    {
        const char *name;
        bool immigrated;
        double typed, line1;
    } cases[] = {
        {"not an immigrant", false, 1000.0, 5615.0},
        {"immigrated, smaller", true, 1000.0, 1000.0},
        {"immigrated, larger", true, 9000.0, 5615.0},
    };
    s2.fld_overwrite_5902.value = 1;
    for (const Case &c : cases) {
        t1.fld_SpouseDOEntry.value = c.immigrated ? QDate(2023, 5, 1) : QDate();
        s2.fld_1 = c.typed;
        runPass();
        EXPECT_TRUE(s2.fld_overwrite_5902.IsChecked()) << c.name;
        EXPECT_NEAR(s2.fld_1.value, c.line1, tiny) << c.name;
        // The spouse has no taxable income: all of line 5 is transferred to line 58640.
        EXPECT_NEAR(manager.m_pNbTax->fld_spouse_transfer.value, c.line1, tiny) << c.name;
    }
}

} // namespace

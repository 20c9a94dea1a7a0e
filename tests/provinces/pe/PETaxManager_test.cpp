#include "PETaxManager.h"

#include "CWizData_PE.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr double tiny = 1e-6;
const std::list<TaxData_T2209_2036 *> noForeignForms;

// A manager of another province that answers the Schedule 2 amounts but not the Island code.
class OtherProvinceManager : public CProvincialTaxManager
{
public:
    OtherProvinceManager()
        : CProvincialTaxManager(Province::NS)
    { }

    bool getProvAmountClaimed(int code, double &value) override
    {
        value = 0.0;
        if (code != 5804 && code != 5808 && code != 5824 && code != 5856)
            return false;
        value = code == 5804 ? 8744.0 : 1000.0;
        return true;
    }
    using CProvincialTaxManager::getProvAmountClaimed;
};

TEST(PETaxManager, answers_for_the_island_with_three_brackets_however_often_dependants_change)
{
    PETaxManager manager;
    PETaxManager other;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::PE);
    manager.setDepInfo(&deps);
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 3);
    const double levels[][3]
        = {{0.0, 0.098, 0.0}, {31984.0, 0.138, 3134.43}, {63969.0, 0.167, 7548.36}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, levels[i][0]);
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, levels[i][1]);
    }
    EXPECT_EQ(other.m_pTaxForm, nullptr);
    EXPECT_EQ(other.m_taxStairs.LevelCount(), 0);
}

TEST(PETaxManager, names_the_partner_forms_of_the_federal_schedules)
{
    PETaxManager manager;
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::PE_S2},
        {Form::PE_S2, Form::SCH2},
        {Form::SCH11, Form::PE_S11},
        {Form::PE_S11, Form::SCH11},
        {Form::T778, Form::None},
        {Form::PE428, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;
}

TEST(PETaxManager, creates_keeps_and_frees_the_island_forms)
{
    PETaxManager manager;
    EXPECT_EQ(manager.NewFormData(Form::NL428, true), nullptr);
    CTaxData_Form *kept = manager.NewFormData(Form::PE428, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(manager.m_pTaxForm, kept);
    CTaxData_Form *loose = manager.NewFormData(Form::PE428, false);
    EXPECT_EQ(manager.m_pTaxForm, kept);
    EXPECT_TRUE(manager.FreeFormData(loose, true));
    EXPECT_EQ(manager.m_pTaxForm, kept);
    auto stranger = std::make_unique<CTaxData_Form>(Form::PE428);
    EXPECT_FALSE(manager.FreeFormData(stranger.get(), true));
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_pTaxForm, nullptr);

    const std::pair<ENUMTYPE_FORM, std::size_t> forms[]
        = {{Form::PE428, 158}, {Form::PE_S2, 16}, {Form::PE_S11, 23}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->formId(), id);
        EXPECT_EQ(form->fields().size(), count) << id;
        for (CField *field : form->fields())
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                *amount = 17.5;
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0);
        EXPECT_FALSE(*copy != *form) << id;
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
}

// A non-resident return may load the manager for a schedule alone: every stage, exchange, code
// and check then returns at once.
TEST(PETaxManager, a_manager_without_pe428_runs_every_operation_safely)
{
    for (ENUMTYPE_FORM alone : {Form::None, Form::PE_S11, Form::PE_S2}) {
        PETaxManager manager;
        PETaxManager spouse;
        DependantInfoStruct deps;
        TaxData_T1New t1;
        TaxData_T1KSNew t1ks;
        TaxData_T2203 t2203;
        TaxData_Sch11 sch11;
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        std::unique_ptr<CTaxData_Form> form(
            alone == Form::None ? nullptr : manager.NewFormData(alone, true));
        manager.NewWizardData();
        manager.SetTaxReturnDefaultValues(&t1, nullptr);
        manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
        manager.ReadDataFromWizards();
        manager.CalcProvTax_BeforeExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            &sch11,
            nullptr,
            noForeignForms,
            nullptr,
            nullptr);
        manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
        manager.CalcProvTax_AfterExchData(&t1,
            &t2203,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            noForeignForms,
            nullptr,
            nullptr,
            nullptr);
        manager.CalcProvCredit(&t1, nullptr, nullptr, noForeignForms);
        manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
        manager.WriteDataToWizards();
        t1ks.fld_5804 = 5.0;
        manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
        EXPECT_EQ(t1ks.fld_5804.value, 5.0);
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
        EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
        EXPECT_TRUE(messages.empty()) << alone;
        EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
        EXPECT_EQ(t1.fld_428.value, 0.0);
        EXPECT_EQ(t1.fld_479.value, 0.0);
        EXPECT_FALSE(manager.setProvAmountClaimed(11001, 500.0));
        for (int code : {5804, 5856, 634209, 11001}) {
            double amount = 7.0;
            EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
            EXPECT_EQ(amount, 0.0);
        }
        int flag = 7;
        EXPECT_FALSE(manager.getProvAmountClaimed(634201, flag));
        EXPECT_EQ(flag, 0);
        EXPECT_TRUE(manager.getProvAmountClaimed(580000, flag));
        EXPECT_EQ(flag, 1);
        if (form)
            manager.FreeFormData(form.release(), true);
    }
}

TEST(PETaxManager, answers_amounts_claims_and_the_prior_year_tuition_by_code)
{
    PETaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::PE428, true));
    TaxData_PE_Tax &pe = *manager.m_pTaxForm;
    double amount = 7.0;
    EXPECT_FALSE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 0.0);
    EXPECT_FALSE(manager.setProvAmountClaimed(11001, 500.0));
    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::PE_S11, true));
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 500.0));
    EXPECT_TRUE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 500.0);

    pe.fld_cpp_emp_rc269 = 20.0;
    pe.fld_5829 = 30.0;
    pe.fld_ei = 40.0;
    pe.fld_unused_lowinccredit = 300.0;
    const std::pair<int, double> answers[]
        = {{5824269, 20.0}, {5829, 30.0}, {5832, 40.0}, {634209, 300.0}};
    for (const auto &[code, expected] : answers) {
        EXPECT_TRUE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, expected) << code;
    }
    EXPECT_FALSE(manager.getProvAmountClaimed(58300, amount));
    EXPECT_EQ(amount, 0.0);

    // The claim the calculation chose, whatever the person's box says.
    for (const auto &[box, claims] : {std::pair {0, true}, {1, false}}) {
        pe.fld_bClaimLowIncCredit.value = box;
        pe.m_bClaimsReduction = claims;
        int flag = 5;
        EXPECT_TRUE(manager.getProvAmountClaimed(634201, flag));
        EXPECT_EQ(flag, claims ? 1 : 0);
    }
    manager.FreeFormData(form.release(), true);
    manager.FreeFormData(s11.release(), true);
}

TEST(PETaxManager, the_four_interview_answers_travel_both_ways)
{
    PETaxManager manager;
    manager.ReadDataFromWizards();
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::PE428, true));
    ASSERT_EQ(manager.NewWizardData(), manager.m_pWizData);
    TaxData_PE_Tax &pe = *manager.m_pTaxForm;
    pe.fld_6342 = 120.0;
    pe.fld_bClaimLowIncCredit.value = 1;
    pe.fld_6099 = 2.0;
    pe.fld_6338 = 250.0;
    manager.WriteDataToWizards();
    CWizData_PE &wizard = *manager.m_pWizData;
    EXPECT_EQ(wizard.m_spouseUnusedLowIncomeReduction.value, 120.0);
    EXPECT_EQ(wizard.m_bClaimLowIncomeReduction.value, 1);
    EXPECT_EQ(wizard.m_dependentChildren.value, 2.0);
    EXPECT_EQ(wizard.m_politicalContributions.value, 250.0);
    wizard.m_politicalContributions = -40.0;
    wizard.m_bClaimLowIncomeReduction.value = 0;
    wizard.Calculate02();
    manager.ReadDataFromWizards();
    EXPECT_EQ(pe.fld_6338.value, 0.0);
    EXPECT_EQ(pe.fld_bClaimLowIncCredit.value, 0);
    EXPECT_TRUE(manager.FreeWizardData());
    EXPECT_EQ(manager.m_pWizData, nullptr);
    manager.FreeFormData(form.release(), true);
}

// A single Island resident for the whole of 2023, run through the stages.
class IslandPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        for (ENUMTYPE_FORM id : {Form::PE428, Form::PE_S11, Form::PE_S2})
            forms.emplace_back(manager.NewFormData(id, true));
        t1.setMainTaxProvince(Province::PE);
        for (auto &form : forms) {
            form->setMainTaxProvince(Province::PE);
            form->SetDepInfo(&deps);
        }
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

    void runPass(CProvincialTaxManager *spouse = nullptr)
    {
        manager.CalcProvTax_BeforeExchData(&t1,
            &sch2,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            noForeignForms,
            nullptr,
            nullptr);
        if (spouse)
            manager.ExchangeCoupledInfoForProvTax_MainlyS2(spouse);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            noForeignForms,
            nullptr,
            nullptr,
            nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, nullptr, noForeignForms);
        if (spouse)
            manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(spouse);
    }

    TaxData_PE_Tax &pe() { return *manager.m_pTaxForm; }

    PETaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    TaxData_Sch2 sch2;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

TEST_F(IslandPass, tax_on_taxable_income_at_each_threshold_and_beyond)
{
    const std::pair<double, double> cases[] = {
        // Line 6 (line 4 x rate) is entered in cents before line 8 adds line 7.
        {31984.0, 3134.43}, // 31,984 x 9.8 % = 3,134.432 -> 3,134.43
        {31984.01, 3134.43}, // 0.01 x 13.8 % = 0.00138 -> 0.00; + 3,134.43
        {63969.0, 7548.36}, // 31,985 x 13.8 % = 4,413.93; + 3,134.43
        {70000.0, 8555.54}, // 6,031 x 16.7 % = 1,007.177 -> 1,007.18; + 7,548.36
    };
    for (const auto &[income, tax] : cases) {
        t1.fld_260 = income;
        runPass();
        EXPECT_NEAR(pe().fld_tax_inc_tax.value, tax, tiny) << income;
    }
}

TEST_F(IslandPass, schedule_11_income_limit_switches_above_the_first_bracket)
{
    t1.fld_260 = 31984.0;
    runPass();
    EXPECT_EQ(manager.m_pSch11->fld_7.value, 31984.0);
    t1.fld_260 = 60000.0;
    runPass();
    // Line 8 of PE428 over 9.8 %: 7,000.64 / 0.098 = 71,435.102 -> 71,435.10
    EXPECT_NEAR(manager.m_pSch11->fld_7.value, 71435.10, tiny);
    // The basic amount alone comes before the tuition amount.
    EXPECT_NEAR(manager.m_pSch11->fld_8.value, 12750.0, tiny);
}

TEST_F(IslandPass, sixty_thousand_gives_island_tax_and_the_t2203_column)
{
    // Line 6: 28,016 x 13.8 % = 3,866.208 -> 3,866.21; line 8: + 3,134.43 = 7,000.64. Basic
    // credit 12,750 x 9.8 % = 1,249.50.
    t1.fld_260 = 60000.0;
    t1.fld_236 = 60000.0;
    t1.m_dNetIncomeForCredits = 60000.0;
    t1.fld_314 = 1500.0;
    runPass();
    runPass();
    EXPECT_NEAR(pe().fld_tax_inc_tax.value, 7000.64, tiny);
    EXPECT_EQ(pe().fld_pension_inc.value, 1000.0);
    // Credits: (12,750 + 1,000) x 9.8 % = 1,347.50.
    EXPECT_NEAR(pe().fld_6150.value, 1347.5, tiny);
    // Tax 7,000.64 - 1,347.50 = 5,653.14.
    EXPECT_EQ(pe().fld_surtax.value, 0.0);
    EXPECT_NEAR(t1.fld_428.value, 5653.14, tiny);
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());

    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_NEAR(t1ks.fld_5804.value, 12750.0, tiny);
    EXPECT_NEAR(t1ks.fld_5836.value, 1000.0, tiny);
    EXPECT_NEAR(t1ks.fld_6150.value, 1347.5, tiny);
    EXPECT_NEAR(t2203.fld_5804_pe.value, 12750.0, tiny);
    EXPECT_NEAR(t2203.fld_A_pe.value, 1347.5, tiny);
    EXPECT_NEAR(t2203.fld_5790_pe.value, 1347.5, tiny);
    EXPECT_NEAR(t2203.fld_pe_tax.value, 5653.14, tiny);
}

TEST_F(IslandPass, the_firefighter_credit_is_refunded_on_line_47900)
{
    t1.fld_260 = 20000.0;
    pe().fld_bFireFighterCredit.value = 1;
    runPass();
    EXPECT_EQ(t1.fld_479.value, 1000.0);
}

TEST_F(IslandPass, the_spouse_transfer_is_prorated_by_the_days_of_the_return)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    t1.m_dPeriodDays = 200.0;
    manager.m_pSch2->fld_4 = 3650.0;
    runPass();
    EXPECT_NEAR(manager.m_pSch2->fld_result.value, 3650.0, tiny);
    EXPECT_NEAR(pe().fld_spouse_transfer.value, 2000.0, tiny);
}

TEST_F(IslandPass, an_island_spouse_hands_over_island_amounts_another_only_lines_7_to_9)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    PETaxManager islander;
    std::unique_ptr<CTaxData_Form> spouseForm(islander.NewFormData(Form::PE428, true));
    TaxData_PE_Tax &theirs = *islander.m_pTaxForm;
    theirs.fld_base_amount = 12750.0;
    theirs.fld_age_amount = 4000.0;
    theirs.fld_pension_inc = 900.0;
    theirs.fld_disability = 6890.0;
    theirs.fld_cpp_emp = 100.0;
    theirs.fld_cpp_emp_rc269 = 10.0;
    theirs.fld_cpp_self = 20.0;
    theirs.fld_ei = 30.0;
    theirs.fld_5829 = 40.0;
    theirs.fld_tuition = 500.0;
    TaxData_PE_Sch2 &s2 = *manager.m_pSch2;
    s2.fld_bSpouseNotResidentInPEI.value = 1;
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&islander);
    EXPECT_EQ(s2.fld_bSpouseNotResidentInPEI.value, 0);
    EXPECT_EQ(s2.fld_1.value, 4000.0);
    EXPECT_EQ(s2.fld_2.value, 900.0);
    EXPECT_EQ(s2.fld_5907.value, 6890.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 12750.0);
    EXPECT_NEAR(s2.fld_SpLine24.value, 200.0, tiny);
    EXPECT_EQ(s2.fld_SpF58560.value, 500.0);

    OtherProvinceManager elsewhere;
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&elsewhere);
    EXPECT_EQ(s2.fld_bSpouseNotResidentInPEI.value, 1);
    EXPECT_EQ(s2.fld_1.value, 4000.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 8744.0);
    EXPECT_EQ(s2.fld_SpLine24.value, 1000.0);
    EXPECT_EQ(s2.fld_SpF58560.value, 1000.0);
    islander.FreeFormData(spouseForm.release(), true);
}

TEST_F(IslandPass, the_spouses_unused_reduction_arrives_in_the_next_pass_unless_claiming)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    t1.fld_260 = 30000.0;
    PETaxManager islander;
    std::unique_ptr<CTaxData_Form> spouseForm(islander.NewFormData(Form::PE428, true));
    islander.m_pTaxForm->fld_unused_lowinccredit = 300.0;
    // Not claiming the reduction oneself, which a new form does.
    pe().fld_bClaimLowIncCredit.value = 0;
    runPass(&islander);
    EXPECT_EQ(pe().fld_6342.value, 300.0);
    const double taxBefore = pe().fld_PE_tax.value;
    runPass(&islander);
    // 9.8 % of 30,000 less 9.8 % of 12,750, less the 300 taken over.
    EXPECT_NEAR(taxBefore, 2940.0 - 1249.5, tiny);
    EXPECT_NEAR(pe().fld_PE_tax.value, 2940.0 - 1249.5 - 300.0, tiny);

    pe().fld_bClaimLowIncCredit.value = 1;
    runPass(&islander);
    EXPECT_EQ(pe().fld_6342.value, 0.0);
    islander.FreeFormData(spouseForm.release(), true);
}

TEST_F(IslandPass, the_disability_claim_follows_the_form_edited_last)
{
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(true, Form::T1, &t1);
    EXPECT_EQ(pe().fld_5844.fld_ws5844_claim.value, 0);
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_EQ(pe().fld_5844.fld_ws5844_claim.value, 1);
    pe().fld_5844.fld_ws5844_claim.value = 0;
    manager.ExchangeDataBeforeCalc(false, Form::PE_S2, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 1);
    manager.ExchangeDataBeforeCalc(false, Form::PE428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 0);
}

TEST_F(IslandPass, provincial_validation_reports_each_check_verbatim)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    t1.fld_236 = 40000.01;
    t1.m_dNetIncomeForCredits = 40000.01;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 40000.0;
    t1.fld_10105 = 500.0;
    pe().fld_6351 = 1000.0;
    pe().fld_YoungChild_Amount = 1200.0;
    TaxData_Sch11 sch11;
    sch11.fld_transferamt = 1000.0;
    // Held raw: less than a cent is no claim at line 59200.
    manager.m_pSch11->fld_20.value = 0.005;
    std::list<CString> messages;
    manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    std::vector<QString> texts;
    for (const CString &message : messages)
        texts.push_back(message.toQString());
    const std::vector<QString> expected = {
        "Amount must be claimed at field 31220 or 31240 of T1 when Volunteer FireFighter Amount "
        "at field 63510 in PE tax form is claimed.",
        "T1 Field 10105 and Field 63510 of PE Tax cannot be claimed at the same time.",
        "Line 5823 on page 1 of PE Tax must be claimed by the one who has lower net income if the "
        "tax payer has a spouse.",
        "Please add both Federal and Provincial (Prince Edward Island) Schedule 2 into tax "
        "return.",
        "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't "
        "claim the relating field 59200 in provincial Schedule 11.",
    };
    EXPECT_EQ(texts, expected);

    // Line 31240 alone satisfies the firefighter check; equal incomes need no message; another
    // province's return is never asked about the firefighter credit.
    t1.fld_31240 = 3000.0;
    t1.fld_10105 = 0.0;
    t1.fld_236 = 40000.0;
    t1.m_dNetIncomeForCredits = 40000.0;
    messages.clear();
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
    t1.fld_31240 = 0.0;
    pe().setMainTaxProvince(Province::ON);
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
}

} // namespace

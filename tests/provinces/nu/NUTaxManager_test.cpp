#include "NUTaxManager.h"

#include "CTaxData_T1317.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double tiny = 1e-6;

std::vector<std::string> texts(const std::list<CString> &messages)
{
    std::vector<std::string> out;
    for (const CString &message : messages)
        out.push_back(message.toQString().toStdString());
    return out;
}

TEST(NUTaxManager, four_brackets_however_often_dependants_change)
{
    NUTaxManager manager;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::NU);
    manager.setDepInfo(&deps);
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 4);
    struct Level
    {
        double threshold, rate, taxBelow;
    };
    const Level levels[] = {{0.0, 0.04, 0.0},
        {50877.0, 0.07, 2035.08},
        {101754.0, 0.09, 5596.47},
        {165429.0, 0.115, 11327.22}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, levels[i].threshold) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, levels[i].rate) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).taxBelow, levels[i].taxBelow) << i;
    }
}

TEST(NUTaxManager, names_the_partner_forms_and_has_no_interview)
{
    NUTaxManager manager;
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::NU_S2},
        {Form::NU_S2, Form::SCH2},
        {Form::SCH11, Form::NU_S11},
        {Form::NU_S11, Form::SCH11},
        {Form::NU428, Form::None},
        {Form::NU479, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;
    EXPECT_EQ(manager.NewWizardData(), nullptr);
    EXPECT_TRUE(manager.FreeWizardData());
}

TEST(NUTaxManager, remembers_only_kept_forms_and_forgets_the_one_it_frees)
{
    NUTaxManager manager;
    EXPECT_EQ(manager.NewFormData(Form::YT428, true), nullptr);
    CTaxData_Form *listed = manager.NewFormData(Form::NU479, true);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(manager.m_pNUCredit, listed);
    CTaxData_Form *unlisted = manager.NewFormData(Form::NU479, false);
    EXPECT_EQ(manager.m_pNUCredit, listed);
    EXPECT_TRUE(manager.FreeFormData(unlisted, false));
    EXPECT_EQ(manager.m_pNUCredit, listed);
    auto federal = std::make_unique<TaxData_T1New>();
    EXPECT_FALSE(manager.FreeFormData(federal.get(), true));
    EXPECT_TRUE(manager.FreeFormData(listed, true));
    EXPECT_EQ(manager.m_pNUCredit, nullptr);
}

TEST(NUTaxManager, every_nunavut_form_is_a_record_of_its_own_fields)
{
    NUTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[] = {{Form::NU428, 109},
        {Form::NU479, 26},
        {Form::NU_S2, 16},
        {Form::NU_S11, 29},
        {Form::T1317, 29}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        double value = 1.25;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                *amount = value++;
        }
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0)
            << id;
        EXPECT_FALSE(*copy != *form) << id;
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
}

// A non-resident return may load the manager for a side form alone: every stage, exchange, code
// and validation then does nothing.
TEST(NUTaxManager, a_manager_with_only_a_side_form_runs_every_operation_safely)
{
    for (ENUMTYPE_FORM side : {Form::None, Form::NU479, Form::T1317, Form::NU_S11}) {
        NUTaxManager manager;
        DependantInfoStruct deps;
        TaxData_T1New t1;
        TaxData_T1KSNew t1ks;
        TaxData_T2203 t2203;
        TaxData_Sch11 sch11;
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        std::unique_ptr<CTaxData_Form> form(
            side == Form::None ? nullptr : manager.NewFormData(side, true));
        const std::list<TaxData_T2209_2036 *> none;
        for (int pass = 0; pass < 2; ++pass) {
            manager.SetTaxReturnDefaultValues(&t1, nullptr);
            manager.ExchangeDataBeforeCalc(false, Form::NU428, &t1);
            manager.CalcProvTax_BeforeExchData(&t1,
                nullptr,
                nullptr,
                nullptr,
                nullptr,
                nullptr,
                &sch11,
                nullptr,
                none,
                nullptr,
                nullptr);
            NUTaxManager spouse;
            manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
            manager.CalcProvTax_AfterExchData(
                &t1, &t2203, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
            manager.CalcProvCredit(&t1, &t2203, nullptr, none);
            t1ks.fld_Tuition_Unused_Prov = 5.0;
            manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
        }
        EXPECT_EQ(t1.fld_428.value, 0.0);
        EXPECT_EQ(t1.fld_479.value, 0.0);
        EXPECT_EQ(t2203.fld_A_nu.value, 0.0);
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
        EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
        for (int code : {5804, 5920, 11001, 58230}) {
            double amount = 7.0;
            EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
            EXPECT_EQ(amount, 0.0);
        }
        EXPECT_FALSE(manager.setProvAmountClaimed(5920, 100.0));
        if (form)
            manager.FreeFormData(form.release(), true);
    }
}

TEST(NUTaxManager, answers_amounts_by_line_code)
{
    NUTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::NU428, true));
    TaxData_NU_Tax &nu = *manager.m_pNUTax;
    const std::pair<int, CFloatField *> lines[] = {{5804, &nu.fld_base_amount},
        {5808, &nu.fld_age_amount},
        {5824, &nu.fld_cpp_emp},
        {5824269, &nu.fld_cpp_emp_rc269},
        {5828, &nu.fld_cpp_self},
        {5829, &nu.fld_5829},
        {5832, &nu.fld_ei},
        {5836, &nu.fld_pension_inc},
        {5844, &nu.fld_disability},
        {5856, &nu.fld_tuition},
        {58230, &nu.fld_YoungChild_Amt}};
    double value = 10.0;
    for (const auto &[code, field] : lines)
        *field = value++;
    value = 10.0;
    for (const auto &[code, field] : lines) {
        double amount = 7.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, value++) << code;
    }
    double amount = 7.0;
    for (int code : {58040, 5812, 5841}) {
        EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, 0.0);
    }
    // Without NU(S11) nothing is transferred; nothing is carried forward either.
    amount = 7.0;
    EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
    EXPECT_EQ(amount, 0.0);
    amount = 7.0;
    EXPECT_FALSE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 0.0);
    EXPECT_FALSE(manager.setProvAmountClaimed(11001, 640.0));
    int flag = 5;
    EXPECT_FALSE(manager.getProvAmountClaimed(5804, flag));
    EXPECT_EQ(flag, 0);

    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::NU_S11, true));
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 640.0));
    EXPECT_TRUE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 640.0);
    manager.m_pNUSch11->fld_20 = 900.0;
    EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
    EXPECT_EQ(amount, 900.0);
    EXPECT_FALSE(manager.setProvAmountClaimed(5920, 100.0));
    EXPECT_EQ(manager.m_pNUSch11->fld_20.value, 900.0);

    // Set raw: a line holds whole cents, but below the amount tolerance counts as nothing.
    nu.fld_before_AMT.value = 0.0089;
    EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
    nu.fld_before_AMT.value = 0.009;
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());
    manager.FreeFormData(form.release(), true);
    manager.FreeFormData(s11.release(), true);
}

TEST(NUTaxManager, the_edited_form_wins_the_disability_claim)
{
    NUTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::NU428, true));
    TaxData_T1New t1;
    CBoolField &nuClaim = manager.m_pNUTax->fld_5844.fld_ws5844_claim;
    CBoolField &t1Claim = t1.fld_ws_31600.fld_ws316_claim;
    t1Claim.value = 1;
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_EQ(nuClaim.value, 1);
    nuClaim.value = 0;
    manager.ExchangeDataBeforeCalc(false, Form::NU428, &t1);
    EXPECT_EQ(t1Claim.value, 0);
    t1Claim.value = 1;
    manager.ExchangeDataBeforeCalc(true, Form::T1, &t1);
    manager.ExchangeDataBeforeCalc(false, Form::None, &t1);
    EXPECT_EQ(nuClaim.value, 0);
    manager.FreeFormData(form.release(), true);
}

// The territorial checks of a return, in their order.
class NunavutValidation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.reset(manager.NewFormData(Form::NU428, true));
        t1.fld_nMaritalStatus = 0;
    }

    void TearDown() override
    {
        for (CTaxData_Form *f : {form.release(), s2.release(), s11.release()})
            if (f)
                manager.FreeFormData(f, true);
    }

    std::vector<std::string> validate(TaxData_Sch2 *sch2, TaxData_Sch11 *sch11)
    {
        std::list<CString> messages;
        manager.Validate(messages, &t1, sch2, nullptr, nullptr, sch11, nullptr, nullptr);
        return texts(messages);
    }

    NUTaxManager manager;
    TaxData_T1New t1;
    std::unique_ptr<CTaxData_Form> form;
    std::unique_ptr<CTaxData_Form> s2;
    std::unique_ptr<CTaxData_Form> s11;
};

TEST_F(NunavutValidation, reports_each_check_verbatim_and_in_order)
{
    TaxData_NU_Tax &nu = *manager.m_pNUTax;
    nu.fld_YoungChild_Amt = 1200.0;
    t1.fld_236 = 50000.0;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 40000.0;
    t1.fld_316 = 9428.0;
    nu.fld_medexpense = 500.0;
    s2.reset(manager.NewFormData(Form::NU_S2, true));
    manager.m_pNUSch2->fld_5900 = 800.0;
    TaxData_Sch11 sch11;
    const std::vector<std::string> expected = {
        "Field 58230 on page 1 of NU Tax must be claimed by the spouse who has lower net income.",
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
        "Provincial Tax Form at the same time.",
        "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
        "5868 of Provincial Tax Form at the same time.",
        "Please add both Federal and Provincial (Nunavut) Schedule 2 into tax return.",
        "Field 58230 (page 1 of NU Tax) and field 59000 (NU Schedule 2) cannot be claimed at the "
        "same time.",
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at "
        "the same time.",
    };
    EXPECT_EQ(validate(nullptr, &sch11), expected);
}

TEST_F(NunavutValidation, both_schedules_2_compare_pension_and_disability)
{
    s2.reset(manager.NewFormData(Form::NU_S2, true));
    TaxData_Sch2 sch2;
    EXPECT_TRUE(validate(&sch2, nullptr).empty());
    sch2.fld_355 = 1000.0;
    manager.m_pNUSch2->fld_3 = 500.0;
    const std::vector<std::string> expected = {
        "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed "
        "at the same time.",
        "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed "
        "at the same time.",
    };
    EXPECT_EQ(validate(&sch2, nullptr), expected);
}

TEST_F(NunavutValidation, young_children_claimed_by_the_lower_income_or_a_single_parent_pass)
{
    manager.m_pNUTax->fld_YoungChild_Amt = 1200.0;
    // Equal net incomes: neither spouse has the higher one.
    t1.fld_236 = 40000.0;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 40000.0;
    EXPECT_TRUE(validate(nullptr, nullptr).empty());
    t1.fld_236 = 50000.0;
    t1.fld_nMaritalStatus = 4;
    EXPECT_TRUE(validate(nullptr, nullptr).empty());
    // Amounts below 0.009 count as not claimed.
    // A crumb below the amount tolerance, as a stored file may hold it: set raw, since
    // assigning rounds it to a whole cent.
    t1.fld_316.value = 0.005;
    EXPECT_TRUE(validate(nullptr, nullptr).empty());
}

TEST_F(NunavutValidation, transfer_warnings_need_both_schedules_11)
{
    TaxData_Sch11 sch11;
    std::list<CString> messages;
    sch11.fld_transferamt = 500.0;
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    EXPECT_TRUE(messages.empty());
    s11.reset(manager.NewFormData(Form::NU_S11, true));
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    sch11.fld_transferamt = 0.0;
    manager.m_pNUSch11->fld_20 = 300.0;
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    const std::vector<std::string> expected = {
        "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't "
        "claim the relating field 59200 in provincial Schedule 11.",
        "You claimed a transfer amount in field 59200 in provincial Schedule 11, however you "
        "didn't claim the relating field 32700 in federal Schedule 11.",
    };
    EXPECT_EQ(texts(messages), expected);
}

// A single Nunavut resident for the whole of 2023, run through the stages of a pass.
class NunavutPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        for (ENUMTYPE_FORM id : {Form::NU428, Form::NU479, Form::NU_S11})
            add(id);
        t1.setMainTaxProvince(Province::NU);
        t1.fld_DOB = QDate(1980, 3, 14);
        t1.m_dDaysInYear = 365.0;
        t1.m_dResidenceDays = 365.0;
        t1.m_dPeriodDays = 365.0;
        t1.m_dCreditDays = 365.0;
        t1.fld_260 = 60000.0;
        t1.fld_236 = 60000.0;
    }

    void TearDown() override
    {
        for (auto &form : forms)
            manager.FreeFormData(form.release(), true);
    }

    CTaxData_Form *add(ENUMTYPE_FORM id)
    {
        forms.emplace_back(manager.NewFormData(id, true));
        forms.back()->setMainTaxProvince(Province::NU);
        return forms.back().get();
    }

    void runPass(TaxData_Sch11 *sch11 = nullptr, TaxData_T2203 *t2203 = nullptr)
    {
        const std::list<TaxData_T2209_2036 *> none;
        manager.CalcProvTax_BeforeExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            sch11,
            nullptr,
            none,
            nullptr,
            nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(
            &t1, t2203, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, t2203, nullptr, none);
    }

    NUTaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

TEST_F(NunavutPass, tax_on_taxable_income_at_each_threshold_and_one_cent_above)
{
    const std::pair<double, double> cases[] = {
        {50877.0, 2035.08}, // 50,877 x 4 %
        {50877.01, 2035.08}, // 2,035.08 + 0.01 x 7 % (0.0007 -> 0.00)
        {101754.0, 5596.47}, // 2,035.08 + 50,877 x 7 %
        {101754.01, 5596.47}, // 5,596.47 + 0.01 x 9 % (0.0009 -> 0.00)
        {165429.0, 11327.22}, // 5,596.47 + 63,675 x 9 %
        {165429.01, 11327.22}, // 11,327.22 + 0.01 x 11.5 % (0.00115 -> 0.00)
        {200000.0, 15302.89}, // 11,327.22 + 34,571 x 11.5 % (3,975.665 -> 3,975.67)
    };
    for (const auto &[income, tax] : cases) {
        t1.fld_260 = income;
        runPass();
        EXPECT_NEAR(manager.m_pNUTax->fld_tax_inc_tax.value, tax, tiny) << income;
    }
}

TEST_F(NunavutPass, nunavut_tax_goes_to_line_42800_and_the_credits_to_line_47900)
{
    runPass();
    runPass();
    const TaxData_NU_Tax &nu = *manager.m_pNUTax;
    EXPECT_NEAR(nu.fld_tax_inc_tax.value, 2673.69, tiny);
    EXPECT_NEAR(nu.fld_5884.value, 717.0, tiny); // 17,925 x 4 %
    EXPECT_NEAR(nu.fld_NU_tax.value, 1956.69, tiny);
    EXPECT_NEAR(t1.fld_428.value, 1956.69, tiny);
    // NU479: 2 % of 60,000, which the tax covers; no political contributions.
    EXPECT_NEAR(manager.m_pNUCredit->fld_63990.value, 1200.0, tiny);
    EXPECT_NEAR(t1.fld_479.value, 1200.0, tiny);
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());

    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_EQ(t2203.fld_5804_nu.value, 17925.0);
    EXPECT_NEAR(t2203.fld_A_nu.value, 717.0, tiny);
    EXPECT_NEAR(t2203.fld_nu_tax.value, 1956.69, tiny);
    EXPECT_EQ(t1ks.fld_Tuition_Unused_Prov.value, 0.0);
}

TEST_F(NunavutPass, pension_amount_is_at_most_2000)
{
    t1.fld_314 = 2500.0;
    runPass();
    EXPECT_EQ(manager.m_pNUTax->fld_pension_inc.value, 2000.0);
}

TEST_F(NunavutPass, medical_lines_are_the_federal_lines_as_they_stand)
{
    // No dependant is on file, so a worksheet of Nunavut's own would find nothing for line 58729.
    t1.fld_330 = 4100.0;
    t1.fld_331 = 1234.56;
    runPass();
    EXPECT_EQ(manager.m_pNUTax->fld_medexpense.value, 4100.0);
    EXPECT_EQ(manager.m_pNUTax->fld_5872.value, 1234.56);
}

TEST_F(NunavutPass, schedule_11_income_limit_switches_a_cent_above_the_first_bracket)
{
    t1.fld_260 = 50877.0;
    runPass();
    EXPECT_NEAR(manager.m_pNUSch11->fld_7.value, 50877.0, tiny);
    // A cent above, the limit is the tax over 4 %: 0.01 x 7 % = 0.0007 -> 0.00, so the tax is
    // 2,035.08 and the limit 2,035.08 / 4 % = 50,877.00, not the 50,877.01 of line 26000.
    t1.fld_260 = 50877.01;
    runPass();
    EXPECT_NEAR(manager.m_pNUSch11->fld_7.value, 50877.0, tiny);
}

TEST_F(NunavutPass, federal_schedule_11_feeds_the_nunavut_tuition_line)
{
    TaxData_Sch11 sch11;
    sch11.fld_ColB_Month = 4.0;
    sch11.fld_ColC_Month = 6.0;
    sch11.fld_345.value = 1;
    runPass(&sch11);
    const TaxData_NU_Sch11 &s11 = *manager.m_pNUSch11;
    EXPECT_TRUE(s11.m_fedBox32005);
    // 10 full-time months: 4,000 + 650
    EXPECT_NEAR(s11.fld_5918.value, 4650.0, tiny);
    EXPECT_NEAR(manager.m_pNUTax->fld_tuition.value, 4650.0, tiny);
    // (17,925 + 4,650) x 4 %
    EXPECT_NEAR(manager.m_pNUTax->fld_6150.value, 903.0, tiny);

    TaxData_T1KSNew t1ks;
    manager.UpdateT1KST2203(&t1ks, nullptr, nullptr, nullptr);
    EXPECT_NEAR(t1ks.fld_5918.value, 4650.0, tiny);
}

TEST_F(NunavutPass, the_spouses_schedules_2_are_filled_crosswise)
{
    NUTaxManager spouse;
    DependantInfoStruct spouseDeps;
    spouse.setDepInfo(&spouseDeps);
    std::unique_ptr<CTaxData_Form> spouseTax(spouse.NewFormData(Form::NU428, true));
    TaxData_NU_Tax &other = *spouse.m_pNUTax;
    other.fld_age_amount = 3000.0;
    other.fld_YoungChild_Amt = 1200.0;
    other.fld_pension_inc = 1500.0;
    other.fld_disability = 15256.0;
    other.fld_base_amount = 17925.0;
    other.fld_cpp_emp = 100.0;
    other.fld_cpp_emp_rc269 = 10.0;
    other.fld_cpp_self = 20.0;
    other.fld_ei = 30.0;
    other.fld_5829 = 40.0;
    other.fld_tuition = 800.0;
    auto *s2 = static_cast<TaxData_NU_Sch2 *>(add(Form::NU_S2));
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    EXPECT_EQ(s2->fld_1.value, 3000.0);
    EXPECT_EQ(s2->fld_5900.value, 1200.0);
    EXPECT_EQ(s2->fld_2.value, 1500.0);
    EXPECT_EQ(s2->fld_3.value, 15256.0);
    EXPECT_EQ(s2->fld_SpF58040.value, 17925.0);
    EXPECT_NEAR(s2->fld_SpLine24.value, 200.0, tiny);
    EXPECT_EQ(s2->fld_SpF58560.value, 800.0);
    spouse.FreeFormData(spouseTax.release(), true);
}

} // namespace

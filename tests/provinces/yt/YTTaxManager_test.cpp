#include "YTTaxManager.h"

#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "_OneDependantInfoStru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr double tiny = 1e-6;

TEST(YTTaxManager, five_brackets_with_their_literal_tax_below_however_often_dependants_change)
{
    YTTaxManager manager;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::YT);
    manager.setDepInfo(&deps);
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 5);
    struct Level
    {
        double threshold, rate, taxBelow;
    };
    // The tax below is the published figure: 14,616.91, not the recomputed 14,616.92.
    const Level levels[] = {{0.0, 0.064, 0.0},
        {53359.0, 0.09, 3414.98},
        {106717.0, 0.109, 8217.20},
        {165430.0, 0.128, 14616.91},
        {500000.0, 0.15, 57441.87}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, levels[i].threshold) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, levels[i].rate) << i;
        EXPECT_EQ(manager.m_taxStairs.level(i).taxBelow, levels[i].taxBelow) << i;
    }
}

TEST(YTTaxManager, income_thresholds_are_appended_without_500000)
{
    YTTaxManager manager;
    DependantInfoStruct deps;
    manager.setDepInfo(&deps);
    std::list<double> thresholds {1.0, 2.0};
    manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double> {1.0, 2.0, 53359.0, 106717.0, 165430.0}));
    std::list<double> empty;
    manager.GetIncomeThresholds(empty);
    EXPECT_EQ(empty.size(), 3u);
}

TEST(YTTaxManager, names_the_partner_forms_and_has_no_interview)
{
    YTTaxManager manager;
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::YT_S2},
        {Form::YT_S2, Form::SCH2},
        {Form::SCH11, Form::YT_S11},
        {Form::YT_S11, Form::SCH11},
        {Form::YT428, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;
    EXPECT_EQ(manager.NewWizardData(), nullptr);
    EXPECT_TRUE(manager.FreeWizardData());
}

TEST(YTTaxManager, forgets_a_freed_form_whatever_the_flag)
{
    YTTaxManager manager;
    EXPECT_EQ(manager.NewFormData(Form::T1, true), nullptr);
    CTaxData_Form *kept = manager.NewFormData(Form::YT428, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(manager.m_pYtTax, kept);
    CTaxData_Form *copy = manager.NewFormData(Form::YT428, false);
    EXPECT_TRUE(manager.FreeFormData(copy, true));
    EXPECT_EQ(manager.m_pYtTax, kept);
    auto stranger = std::make_unique<CTaxData_Form>(Form::YT428);
    EXPECT_FALSE(manager.FreeFormData(stranger.get(), true));
    // Freed with the flag clear, the remembered form must not stay behind as a dangling slot.
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_pYtTax, nullptr);
}

TEST(YTTaxManager, every_yukon_form_is_a_record_of_its_own_fields)
{
    YTTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[] = {{Form::YT428, 97},
        {Form::YT479, 6},
        {Form::YT432, 5},
        {Form::YT_S2, 15},
        {Form::YT_S11, 20},
        {Form::YT_S14, 57},
        {Form::T1232, 14}};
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
}

TEST(YTTaxManager, a_manager_without_its_forms_runs_every_stage_safely)
{
    // A non-resident return may load the manager for a side form alone.
    for (ENUMTYPE_FORM side : {Form::None, Form::T1232, Form::YT_S14}) {
        YTTaxManager manager;
        DependantInfoStruct deps;
        TaxData_T1New t1;
        TaxData_T1KSNew t1ks;
        TaxData_T2203 t2203;
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        std::unique_ptr<CTaxData_Form> form(
            side == Form::None ? nullptr : manager.NewFormData(side, true));
        t1.fld_432 = 5.0;
        const std::list<TaxData_T2209_2036 *> none;
        manager.SetTaxReturnDefaultValues(&t1, nullptr);
        manager.ExchangeDataBeforeCalc(false, Form::YT428, &t1);
        manager.CalcProvTax_BeforeExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            none,
            nullptr,
            nullptr);
        YTTaxManager spouse;
        manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
        manager.CalcProvTax_AfterExchData(
            &t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
        manager.CalcProvCredit(&t1, nullptr, nullptr, none);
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
        // Without YT432 the T1's First Nations lines are left alone.
        EXPECT_EQ(t1.fld_432.value, 5.0);
        EXPECT_EQ(t1.m_dFirstNationsAbatement, 0.0);
        double amount = 7.0;
        EXPECT_FALSE(manager.getProvAmountClaimed(5804, amount));
        EXPECT_EQ(amount, 0.0);
        amount = 7.0;
        EXPECT_FALSE(manager.getProvAmountClaimed(11001, amount));
        EXPECT_EQ(amount, 0.0);
        amount = 7.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
        EXPECT_EQ(amount, 0.0);
        EXPECT_FALSE(manager.setProvAmountClaimed(11001, 10.0));
        if (form)
            manager.FreeFormData(form.release(), true);
    }
}

TEST(YTTaxManager, answers_amounts_by_line_code)
{
    YTTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::YT428, true));
    TaxData_YT_Tax &yt = *manager.m_pYtTax;
    yt.fld_cpp_emp_rc269 = 250.0;
    yt.fld_58326 = 480.0;
    yt.fld_CanEmp_Amt = 1368.0;
    yt.fld_ws58330.fld_child[0] = 100.0;
    yt.fld_ws58330.fld_child[5] = 600.0;
    const std::pair<int, double> answers[]
        = {{5824269, 250.0}, {58326, 480.0}, {5834, 1368.0}, {583301, 100.0}, {583306, 600.0}};
    for (const auto &[code, expected] : answers) {
        double amount = 7.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, expected) << code;
    }
    double amount = 7.0;
    for (int code : {583307, 58240, 5841}) {
        EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, 0.0);
    }
    int flag = 5;
    EXPECT_FALSE(manager.getProvAmountClaimed(5804, flag));
    EXPECT_EQ(flag, 0);

    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::YT_S11, true));
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 640.0));
    EXPECT_TRUE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 640.0);
    manager.m_pYtSch11->fld_transfer = 900.0;
    EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
    EXPECT_EQ(amount, 900.0);
    EXPECT_FALSE(manager.setProvAmountClaimed(5920, 1.0));
    manager.FreeFormData(form.release(), true);
    manager.FreeFormData(s11.release(), true);
}

// A single Yukon resident for the whole of 2023, run through the stages of a pass.
class YukonPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        for (ENUMTYPE_FORM id : {Form::YT428, Form::YT479, Form::YT432, Form::YT_S11})
            forms.emplace_back(manager.NewFormData(id, true));
        t1.setMainTaxProvince(Province::YT);
        for (auto &form : forms)
            form->setMainTaxProvince(Province::YT);
        t1.fld_DOB = QDate(1980, 3, 14);
        t1.m_dDaysInYear = 365.0;
        t1.m_dResidenceDays = 365.0;
        t1.m_dPeriodDays = 365.0;
        t1.m_dCreditDays = 365.0;
        t1.fld_260 = 60000.0;
        t1.fld_236 = 60000.0;
        t1.fld_300 = 15000.0;
    }

    void TearDown() override
    {
        for (auto &form : forms)
            manager.FreeFormData(form.release(), true);
    }

    CTaxData_Form *add(ENUMTYPE_FORM id)
    {
        forms.emplace_back(manager.NewFormData(id, true));
        forms.back()->setMainTaxProvince(Province::YT);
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

    YTTaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

TEST_F(YukonPass, yukon_tax_goes_to_line_42800_and_the_tax_result)
{
    runPass();
    runPass();
    const TaxData_YT_Tax &yt = *manager.m_pYtTax;
    // 3,414.98 + 6,641 x 9 % = 4,012.67; 15,000 x 6.4 % = 960
    EXPECT_NEAR(yt.fld_tax_inc_tax.value, 4012.67, tiny);
    EXPECT_NEAR(yt.fld_6150.value, 960.0, tiny);
    EXPECT_NEAR(yt.fld_YT_tax.value, 3052.67, tiny);
    EXPECT_NEAR(t1.fld_428.value, 3052.67, tiny);
    EXPECT_EQ(t1.fld_432.value, 0.0);
    EXPECT_EQ(t1.fld_441.value, 0.0);
    EXPECT_EQ(yt.fld_63860.value, 0.0);
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());

    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_EQ(t1ks.fld_5804.value, 15000.0);
    EXPECT_NEAR(t1ks.fld_6150.value, 960.0, tiny);
    EXPECT_EQ(t2203.fld_5804_yt.value, 15000.0);
    EXPECT_NEAR(t2203.fld_A_yt.value, 960.0, tiny);
    EXPECT_NEAR(t2203.fld_yt_tax.value, 3052.67, tiny);
}

TEST_F(YukonPass, settlement_land_abates_the_federal_tax_and_moves_the_yukon_tax_to_43200)
{
    t1.fld_iFirstNation = 3;
    t1.fld_429 = 6000.0;
    runPass();
    // First pass: the Yukon share is not known yet, so line 1 is 0.
    EXPECT_EQ(manager.m_pYtFirstNations->fld_F429Sch1.value, 0.0);
    runPass();
    const TaxData_YT_NewC1 &nations = *manager.m_pYtFirstNations;
    EXPECT_EQ(nations.m_dAbatementRate, 0.95);
    EXPECT_EQ(t1.m_dFirstNationRate, 0.95);
    EXPECT_NEAR(nations.fld_F429Sch1.value, 6000.0, tiny);
    // 95 % of the federal tax and 95 % of the Yukon tax before the credit: 3,052.67 x 95 % =
    // 2,900.0365 -> 2,900.04 on line 63860; line 43200 5,700 + 2,900.04 = 8,600.04; the Yukon
    // tax left 3,052.67 - 2,900.04 = 152.63.
    EXPECT_NEAR(t1.fld_441.value, 5700.0, tiny);
    EXPECT_NEAR(t1.m_dFirstNationsAbatement, 5700.0, tiny);
    EXPECT_NEAR(manager.m_pYtTax->fld_63860.value, 2900.04, tiny);
    EXPECT_NEAR(t1.fld_432.value, 8600.04, tiny);
    EXPECT_NEAR(t1.fld_428.value, 152.63, tiny);

    t1.fld_iFirstNation = 0;
    runPass();
    EXPECT_EQ(t1.fld_432.value, 0.0);
    EXPECT_EQ(t1.fld_441.value, 0.0);
    EXPECT_EQ(t1.m_dFirstNationsAbatement, 0.0);
    EXPECT_EQ(t1.m_dFirstNationRate, 0.0);
    EXPECT_EQ(manager.m_pYtTax->fld_63860.value, 0.0);
}

// YT432 is only for a resident of settlement land: "No" to the question takes the abatement and
// the First Nations tax away even with a First Nation still chosen, and the Yukon tax stays
// 3,414.98 + 6,641 x 9 % - 15,000 x 6.4 % = 3,052.67. "Yes" and "No Answer" keep the nation's
// 95 %: line 44100 6,000 x 95 % = 5,700, line 63860 3,052.67 x 95 % = 2,900.04, line 43200
// 8,600.04, the Yukon tax 152.63.
TEST_F(YukonPass, only_an_answer_other_than_no_puts_a_chosen_first_nation_on_yt432)
{
    const struct
    {
        int answer;
        double line44100, line63860, line43200, yukonTax;
    } cases[] = {
        {1, 0.0, 0.0, 0.0, 3052.67},
        {0, 5700.0, 2900.04, 8600.04, 152.63},
        {2, 5700.0, 2900.04, 8600.04, 152.63},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        t1.fld_iIsYTFirstNation = c.answer;
        t1.fld_iFirstNation = 3;
        t1.fld_429 = 6000.0;
        runPass();
        runPass();
        EXPECT_NEAR(t1.fld_441.value, c.line44100, tiny);
        EXPECT_NEAR(t1.m_dFirstNationsAbatement, c.line44100, tiny);
        EXPECT_NEAR(manager.m_pYtTax->fld_63860.value, c.line63860, tiny);
        EXPECT_NEAR(t1.fld_432.value, c.line43200, tiny);
        EXPECT_NEAR(t1.fld_428.value, c.yukonTax, tiny);
    }
}

TEST_F(YukonPass, schedule_11_income_limit_switches_above_the_first_bracket)
{
    // A cent above: 0.01 x 9 % = 0.0009 -> 0.00, so the tax stays 3,414.98 (53,359 x 6.4 % =
    // 3,414.976 in cents); over 6.4 % that is 53,359.0625 -> 53,359.06.
    for (const auto &[income, limit] :
        {std::pair<double, double> {53359.0, 53359.0}, {53359.01, 53359.06}}) {
        t1.fld_260 = income;
        runPass();
        EXPECT_NEAR(manager.m_pYtSch11->fld_TaxInc.value, limit, tiny) << income;
    }
}

TEST_F(YukonPass, federal_schedule_11_feeds_the_yukon_tuition_line)
{
    TaxData_Sch11 sch11;
    sch11.fld_320 = 3000.0;
    sch11.fld_32001 = 1000.0;
    runPass(&sch11);
    EXPECT_NEAR(manager.m_pYtSch11->fld_59140.value, 4000.0, tiny);
    EXPECT_NEAR(manager.m_pYtTax->fld_tuition.value, 4000.0, tiny);
    // (15,000 + 4,000) x 6.4 %
    EXPECT_NEAR(manager.m_pYtTax->fld_6150.value, 1216.0, tiny);
}

TEST_F(YukonPass, a_yukon_return_copies_the_t1_adoption_worksheet_by_value)
{
    t1.fld_ws58330.fld_child[1] = 800.0;
    t1.fld_313 = 800.0;
    runPass();
    EXPECT_EQ(manager.m_pYtTax->fld_ws58330.fld_child[1].value, 800.0);
    EXPECT_NE(&manager.m_pYtTax->fld_ws58330.fld_child[1], &t1.fld_ws58330.fld_child[1]);
    t1.fld_ws58330.fld_child[1] = 5.0;
    EXPECT_EQ(manager.m_pYtTax->fld_ws58330.fld_child[1].value, 800.0);
    EXPECT_EQ(manager.m_pYtTax->fld_Adoption_Exp.value, 800.0);
}

TEST_F(YukonPass, transferred_disability_keeps_an_entry_only_up_to_the_federal_amount)
{
    t1.fld_318 = 5000.0;
    TaxData_YT_Tax &yt = *manager.m_pYtTax;
    const std::pair<double, double> cases[] = {{3000.0, 3000.0}, {6000.0, 5000.0}};
    for (const auto &[entered, kept] : cases) {
        yt.fld_5848_overwrite.value = 1;
        yt.fld_5848 = entered;
        runPass();
        EXPECT_EQ(yt.fld_5848.value, kept) << entered;
    }
    yt.fld_5848_overwrite.value = 0;
    yt.fld_5848 = 100.0;
    runPass();
    EXPECT_EQ(yt.fld_5848.value, 5000.0);
}

TEST_F(YukonPass, credit_stage_adds_fitness_research_and_rebates_to_line_47900)
{
    auto *t1232 = static_cast<TaxData_YT_T1232 *>(add(Form::T1232));
    auto *s14 = static_cast<TaxData_YT_Sch14 *>(add(Form::YT_S14));
    t1232->fld_totalexp = 1000.0;
    s14->fld_mining_ptnr = 1000.0;
    s14->fld_mining_adjfactor = 1.0;
    s14->fld_mining_rebatefactor = 0.01;
    s14->fld_asset_ptnr = 3000.0;
    s14->fld_asset_rebatefactor = 0.02;
    manager.m_pYtCredit->fld_63800 = 500.0;
    runPass();
    const TaxData_YT_Credit &credit = *manager.m_pYtCredit;
    EXPECT_NEAR(credit.fld_63840.value, 150.0, tiny);
    EXPECT_NEAR(credit.fld_63856.value, 10.0, tiny);
    EXPECT_NEAR(credit.fld_63855.value, 40.0, tiny);
    EXPECT_NEAR(t1.fld_479.value, 32.0 + 150.0 + 10.0 + 40.0, tiny);
    EXPECT_EQ(t1232->fld_year.value, CString("2023"));
}

TEST_F(YukonPass, without_schedule_14_the_general_rebate_is_0_and_an_entered_mining_one_stays)
{
    manager.m_pYtCredit->fld_63855 = 40.0;
    manager.m_pYtCredit->fld_63856 = 25.0;
    runPass();
    EXPECT_EQ(manager.m_pYtCredit->fld_63855.value, 0.0);
    EXPECT_EQ(manager.m_pYtCredit->fld_63856.value, 25.0);
    EXPECT_NEAR(t1.fld_479.value, 25.0, tiny);
}

TEST_F(YukonPass, validation_checks_the_arts_limit_against_the_dependants)
{
    deps.AllocData(3);
    const int births[] = {2010, 2015, 2006};
    for (int i = 0; i < 3; ++i)
        deps.GetAt(i)->m_dob = QDate(births[i], 1, 1);
    deps.GetAt(2)->m_nInfirm = _OneDependantInfoStru::HealthDisabled;
    const char *text = "According to dependant information, Field 5841 in YT tax form exceeds the "
                       "limit.";
    for (const auto &[claim, reported] :
        {std::pair<double, bool> {2000.0, false}, {2000.01, true}}) {
        manager.m_pYtTax->fld_58326 = claim;
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        std::list<CString> expected;
        expected.push_back(CString("Tuition and education amount must be claimed in Federal and "
                                   "Provincial Schedule 11 at the same time."));
        if (reported)
            expected.push_front(CString(text));
        EXPECT_EQ(messages, expected) << claim;
    }
}

TEST_F(YukonPass, validation_compares_federal_and_yukon_claims)
{
    t1.fld_313 = 500.0;
    // A crumb below the amount tolerance, as a stored file may hold it: set raw, since
    // assigning rounds it to a whole cent.
    t1.fld_316.value = 0.005;
    TaxData_Sch2 sch2;
    TaxData_Sch11 sch11;
    std::list<CString> messages;
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    std::list<CString> expected {
        CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
                "on page 1 of YT Tax at the same time."),
        CString("Please add both Federal and Provincial (Yukon) Schedule 2 into tax return.")};
    EXPECT_EQ(messages, expected);

    add(Form::YT_S2);
    manager.m_pYtSch2->fld_5907 = 100.0;
    messages.clear();
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_EQ(messages.back(),
        CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be "
                "claimed at the same time."));
}

TEST_F(YukonPass, carbon_rebate_message_needs_neither_business_nor_rental_income)
{
    auto *s14 = static_cast<TaxData_YT_Sch14 *>(add(Form::YT_S14));
    TaxData_Sch11 sch11;
    const CString text("To claim YT business carbon price rebate (YT Sch14), there should be a "
                       "self-employment activity, or rental/partnership income/loss.");
    const auto rebateMessages = [&] {
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
        return std::count(messages.begin(), messages.end(), text);
    };
    EXPECT_EQ(rebateMessages(), 0);
    s14->fld_F63855 = 100.0;
    EXPECT_EQ(rebateMessages(), 1);
    t1.m_nRentalSourceCount = 1;
    EXPECT_EQ(rebateMessages(), 0);
    t1.m_nRentalSourceCount = 0;
    t1.fld_122 = 500.0;
    EXPECT_EQ(rebateMessages(), 0);
}

TEST_F(YukonPass, transfer_warning_before_filing_compares_32700_with_59200)
{
    TaxData_Sch11 sch11;
    sch11.fld_transferamt = 1000.0;
    std::list<CString> messages;
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
        CString("You claimed a transfer amount in field 32700 in federal Schedule 11, however you "
                "didn't claim the relating field 59200 in provincial Schedule 11."));
}

TEST_F(YukonPass, a_yukon_spouse_hands_over_amounts_by_line_code)
{
    add(Form::YT_S2);
    YTTaxManager spouse;
    std::unique_ptr<CTaxData_Form> spouseForm(spouse.NewFormData(Form::YT428, true));
    TaxData_YT_Tax &theirs = *spouse.m_pYtTax;
    theirs.fld_age_amount = 8000.0;
    theirs.fld_base_amount = 15000.0;
    theirs.fld_cpp_emp = 1000.0;
    theirs.fld_CanEmp_Amt = 1368.0;
    theirs.fld_58326 = 100.0;
    theirs.fld_tuition = 700.0;
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    const TaxData_YT_Sch2 &s2 = *manager.m_pYtSch2;
    EXPECT_EQ(s2.fld_5902.value, 8000.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 15000.0);
    EXPECT_EQ(s2.fld_SpLine24.value, 2468.0);
    EXPECT_EQ(s2.fld_SpF58560.value, 700.0);
    spouse.FreeFormData(spouseForm.release(), true);
}

} // namespace

namespace {

TEST_F(YukonPass, disability_claim_follows_the_form_that_was_edited)
{
    TaxData_YT_Tax &yt = *manager.m_pYtTax;
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_EQ(yt.fld_5844.fld_ws5844_claim.value, 1);
    yt.fld_5844.fld_ws5844_claim.value = 0;
    manager.ExchangeDataBeforeCalc(true, Form::YT428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 1);
    manager.ExchangeDataBeforeCalc(false, Form::YT428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 0);
}

TEST_F(YukonPass, a_new_return_claims_the_spouse_amount_as_schedule_5_says)
{
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply.value = 1;
    manager.SetTaxReturnDefaultValues(&t1, &sch5);
    EXPECT_EQ(manager.m_pYtTax->fld_bclaimspouseamount.value, 1);
    manager.SetTaxReturnDefaultValues(&t1, nullptr);
    EXPECT_EQ(manager.m_pYtTax->fld_bclaimspouseamount.value, 0);
}

} // namespace

namespace {

TEST_F(YukonPass, a_dependant_choice_outside_the_list_counts_as_none)
{
    deps.AllocData(1);
    deps.GetAt(0)->m_dob = QDate(2010, 1, 1);
    TaxData_Sch5 sch5;
    const std::list<TaxData_T2209_2036 *> none;
    for (const auto &[chosen, kept] : {std::pair<int, int> {1, 1}, {2, 0}, {-3, 0}}) {
        sch5.fld_idxDep = chosen;
        t1.fld_318_dep2.SetDepIndex(chosen);
        manager.CalcProvTax_BeforeExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            &sch5,
            nullptr,
            nullptr,
            nullptr,
            none,
            nullptr,
            nullptr);
        EXPECT_EQ(manager.m_pYtTax->fld_5816_dep.fld_idxDep.value, kept) << chosen;
        EXPECT_EQ(manager.m_pYtTax->fld_5848_dep2.GetDepIndex(), kept) << chosen;
    }
}

} // namespace

namespace {

TEST_F(YukonPass, a_year_of_no_days_divides_as_365)
{
    t1.m_dDaysInYear = 0.0;
    manager.m_pYtTax->fld_ws_58600.fld_child[0] = 1000.0;
    runPass();
    // 365 credit days of 365: the whole transfer; 4,012.67 - (15,000 + 1,000) x 6.4 %
    EXPECT_NEAR(manager.m_pYtTax->fld_5860.value, 1000.0, tiny);
    EXPECT_NEAR(manager.m_pYtTax->fld_YT_tax.value, 2988.67, tiny);
}

} // namespace

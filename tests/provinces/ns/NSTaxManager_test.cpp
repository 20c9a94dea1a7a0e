#include "NSTaxManager.h"

#include "CWizData_NS.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double tiny = 1e-6;
const std::list<TaxData_T2209_2036 *> noForeignForms;

QStringList textsOf(const std::list<CString> &messages)
{
    QStringList texts;
    for (const CString &message : messages)
        texts << message.toQString();
    return texts;
}

// A manager with the forms of the ids kept, freed with it.
class Loaded
{
public:
    explicit Loaded(std::initializer_list<ENUMTYPE_FORM> ids)
    {
        manager.setDepInfo(&deps);
        for (ENUMTYPE_FORM id : ids)
            forms.emplace_back(manager.NewFormData(id, true));
    }
    ~Loaded()
    {
        for (auto &form : forms)
            manager.FreeFormData(form.release(), true);
    }

    // Both calculation stages of one pass, as the driver runs them.
    void pass(TaxData_T1New &t1,
        TaxData_Sch2 *sch2 = nullptr,
        TaxData_Sch9 *sch9 = nullptr,
        TaxData_Sch11 *sch11 = nullptr)
    {
        TaxData_T2203 *t2203 = nullptr;
        // As the return model does, every form knows the return's province.
        for (auto &form : forms)
            form->setMainTaxProvince(t1.getMainTaxProvince());
        manager.setTaxFormInfo(&t1, nullptr);
        manager.CalcProvTax_BeforeExchData(&t1,
            sch2,
            nullptr,
            nullptr,
            nullptr,
            sch9,
            sch11,
            nullptr,
            noForeignForms,
            nullptr,
            nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(
            &t1, t2203, sch2, nullptr, sch9, nullptr, noForeignForms, nullptr, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, t2203, nullptr, noForeignForms);
    }

    DependantInfoStruct deps;
    NSTaxManager manager;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

// A full-year Nova Scotia resident of 1980.
void resident(TaxData_T1New &t1, double taxableIncome)
{
    t1.setMainTaxProvince(Province::NS);
    t1.fld_DOB = QDate(1980, 3, 14);
    t1.fld_nMaritalStatus = MaritalStatus::Single;
    t1.m_dDaysInYear = 365.0;
    t1.m_dResidenceDays = 365.0;
    t1.m_dPeriodDays = 365.0;
    t1.fld_260 = taxableIncome;
    t1.fld_236 = taxableIncome;
}

TEST(NSTaxManager, fills_the_five_2023_brackets_once_however_often_dependants_change)
{
    NSTaxManager manager;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::NS);
    manager.setDepInfo(&deps);
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 5);
    const struct
    {
        double income, threshold, rate, below;
    } levels[] = {{0.0, 0.0, 0.0879, 0.0},
        {29590.0, 29590.0, 0.1495, 2600.96},
        {59180.0, 59180.0, 0.1667, 7024.67},
        {93000.0, 93000.0, 0.175, 12662.46},
        {150000.0, 150000.0, 0.21, 22637.46}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, levels[i].threshold);
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, levels[i].rate);
    }
    // Each tax below a threshold is the tax of the brackets under it.
    EXPECT_NEAR(29590.0 * 0.0879, 2600.96, 0.01);
    EXPECT_NEAR(2600.96 + 29590.0 * 0.1495, 7024.67, 0.01);
    EXPECT_NEAR(7024.67 + 33820.0 * 0.1667, 12662.46, 0.01);
    EXPECT_NEAR(12662.46 + 57000.0 * 0.175, 22637.46, 0.01);
}

TEST(NSTaxManager, tax_on_taxable_income_at_and_between_the_thresholds)
{
    Loaded loaded({Form::NS428});
    TaxData_T1New t1;
    const std::pair<double, double> cases[] = {{10000.0, 879.0},
        {29590.0, 2600.961},
        {40000.0, 2600.96 + 10410.0 * 0.1495},
        {59180.0, 7024.67},
        {93000.0, 12662.46},
        {100000.0, 12662.46 + 7000.0 * 0.175},
        {150000.0, 22637.46},
        {200000.0, 22637.46 + 50000.0 * 0.21}};
    for (const auto &[income, tax] : cases) {
        resident(t1, income);
        loaded.pass(t1);
        // At a threshold the two brackets meet within the rounding of the published amounts.
        EXPECT_NEAR(loaded.manager.m_pNSTax->fld_tax_inc_tax.value, tax, 0.01) << income;
    }
}

TEST(NSTaxManager, makes_its_forms_and_names_the_partner_forms)
{
    NSTaxManager manager;
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::NS_S2},
        {Form::NS_S2, Form::SCH2},
        {Form::SCH11, Form::NS_S11},
        {Form::NS_S11, Form::SCH11},
        {Form::NS428, Form::None},
        {Form::T1285, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;

    EXPECT_EQ(manager.NewFormData(Form::MB428, true), nullptr);
    EXPECT_EQ(manager.NewFormData(Form::SCH2, true), nullptr);
    CTaxData_Form *kept = manager.NewFormData(Form::NS428, true);
    ASSERT_NE(kept, nullptr);
    CTaxData_Form *detached = manager.NewFormData(Form::NS428, false);
    EXPECT_EQ(manager.m_pNSTax, kept);
    EXPECT_TRUE(manager.FreeFormData(detached, true));
    EXPECT_EQ(manager.m_pNSTax, kept);
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_pNSTax, nullptr);

    CTaxData_Form *answers = manager.NewWizardData();
    EXPECT_NE(dynamic_cast<CWizData_NS *>(answers), nullptr);
    EXPECT_TRUE(manager.FreeWizardData());
    EXPECT_EQ(manager.m_pWizData, nullptr);
}

TEST(NSTaxManager, every_nova_scotia_form_is_a_record_of_its_own_fields)
{
    NSTaxManager manager;
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[] = {{Form::NS428, 159},
        {Form::NS479, 41},
        {Form::NS_S2, 15},
        {Form::NS_S11, 23},
        {Form::T1285, 14}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        // Every amount holds a value of its own, so a field read into another's place shows.
        double value = 1.25;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                *amount = (value += 1.0);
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

TEST(NSTaxManager, answers_amounts_by_code)
{
    Loaded loaded({Form::NS428});
    NSTaxManager &manager = loaded.manager;
    TaxData_NS_Tax &ns = *manager.m_pNSTax;
    ns.fld_base_amount = 11481.0;
    ns.fld_cpp_emp_rc269 = 40.0;
    ns.fld_disability = 7341.0;
    ns.fld_tuition = 900.0;
    const std::pair<int, double> answers[]
        = {{5804, 11481.0}, {5824269, 40.0}, {5844, 7341.0}, {5856, 900.0}, {5920, 0.0}};
    for (const auto &[code, expected] : answers) {
        double amount = -1.0;
        EXPECT_TRUE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, expected) << code;
    }
    for (int code : {11001, 1234}) {
        double amount = 5.0;
        EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
        EXPECT_EQ(amount, 0.0);
    }
    EXPECT_FALSE(manager.setProvAmountClaimed(11001, 250.0));

    loaded.forms.emplace_back(manager.NewFormData(Form::NS_S11, true));
    manager.m_pNSSch11->fld_20 = 300.0;
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 250.0));
    double amount = 0.0;
    EXPECT_TRUE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 250.0);
    EXPECT_TRUE(manager.getProvAmountClaimed(5920, amount));
    EXPECT_EQ(amount, 300.0);

    // The claim the calculation chose, whatever the person's box says.
    for (const auto &[box, claims] : {std::pair {1, false}, {0, true}, {5, true}}) {
        ns.fld_bClaimLowIncCredit.value = box;
        ns.m_bClaimsReduction = claims;
        int flag = 7;
        EXPECT_TRUE(manager.getProvAmountClaimed(619501, flag));
        EXPECT_EQ(flag, claims ? 1 : 0);
    }

    // Held raw: less than 0.009 of tax left counts as none.
    const std::pair<double, bool> left[] = {{0.008, false}, {0.009, true}};
    for (const auto &[tax, allUsed] : left) {
        ns.fld_before_AMT.value = tax;
        EXPECT_EQ(manager.IsNonRefTaxCreditAllUsed(), allUsed) << tax;
    }
}

// A non-resident return may load the manager for a T1285 or an NS479 alone: every stage,
// exchange, hook, code and validation then does nothing for the forms it lacks.
TEST(NSTaxManager, a_manager_without_ns428_runs_every_operation_safely)
{
    for (ENUMTYPE_FORM side : {Form::None, Form::T1285, Form::NS479, Form::NS_S11}) {
        Loaded loaded(side == Form::None ? std::initializer_list<ENUMTYPE_FORM> {}
                                         : std::initializer_list<ENUMTYPE_FORM> {side});
        NSTaxManager &manager = loaded.manager;
        manager.NewWizardData();
        TaxData_T1New t1;
        TaxData_T1KSNew t1ks;
        TaxData_T2203 t2203;
        TaxData_T225 t225;
        TaxData_T224 t224;
        TaxData_Sch11 sch11;
        manager.SetTaxReturnDefaultValues(&t1, nullptr);
        manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
        manager.ReadDataFromWizards();
        loaded.pass(t1, nullptr, nullptr, &sch11);
        manager.beforeCalcFormData(Form::T225, &t225);
        manager.afterCalcFormData(Form::T225, &t225);
        manager.beforeCalcFormData(Form::T224, &t224);
        manager.afterCalcFormData(Form::T224, &t224);
        NSTaxManager spouse;
        manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
        manager.WriteDataToWizards();
        t1ks.fld_Tuition_Unused_Prov = 5.0;
        manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
        EXPECT_EQ(t1ks.fld_Tuition_Unused_Prov.value, 5.0);
        std::list<CString> messages;
        manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
        EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, &sch11, messages));
        EXPECT_TRUE(messages.empty()) << side;
        EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
        EXPECT_EQ(t1.fld_428.value, 0.0);
        EXPECT_EQ(t1.fld_479.value, 0.0);
        for (int code : {5804, 5920, 11001}) {
            double amount = 7.0;
            EXPECT_FALSE(manager.getProvAmountClaimed(code, amount)) << code;
            EXPECT_EQ(amount, 0.0);
        }
        int flag = 7;
        EXPECT_FALSE(manager.getProvAmountClaimed(619501, flag));
        EXPECT_EQ(flag, 0);
        manager.FreeWizardData();
    }
}

TEST(NSTaxManager, a_single_resident_of_60000_gets_the_basic_amount_with_part_of_the_supplement)
{
    Loaded loaded({Form::NS428, Form::NS479});
    TaxData_T1New t1;
    resident(t1, 60000.0);
    TaxData_T2203 t2203;
    TaxData_T1KSNew t1ks;
    loaded.pass(t1);
    const TaxData_NS_Tax &ns = *loaded.manager.m_pNSTax;
    // Line 6: 820 x 16.67 % = 136.694 -> 136.69; line 8: + 7,024.67 = 7,161.36
    EXPECT_NEAR(ns.fld_tax_inc_tax.value, 7161.36, tiny);
    // 8,481 + 3,000 - 6 % x 35,000
    EXPECT_NEAR(ns.fld_base_amount.value, 9381.0, tiny);
    // 9,381 x 8.79 % = 824.5899 -> 824.59; tax 7,161.36 - 824.59 = 6,336.77
    EXPECT_NEAR(ns.fld_6150.value, 824.59, tiny);
    EXPECT_NEAR(ns.fld_lowincome_tax_reduction.value, 0.0, tiny);
    EXPECT_NEAR(ns.fld_NS_tax.value, 6336.77, tiny);
    EXPECT_NEAR(t1.fld_428.value, 6336.77, tiny);

    loaded.manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_NEAR(t1ks.fld_5804.value, 9381.0, tiny);
    EXPECT_NEAR(t2203.fld_A_ns.value, 824.59, tiny);
    EXPECT_NEAR(t2203.fld_ns_tax.value, 6336.77, tiny);
}

TEST(NSTaxManager, stage_inputs_from_the_t1_and_the_federal_forms)
{
    Loaded loaded({Form::NS428, Form::NS_S2, Form::NS_S11});
    NSTaxManager &manager = loaded.manager;
    TaxData_T1New t1;
    TaxData_Sch11 sch11;
    const struct
    {
        double pension, expected;
    } pensions[] = {{2000.0, 1173.0}, {800.0, 800.0}};
    for (const auto &p : pensions) {
        resident(t1, 40000.0);
        t1.fld_314 = p.pension;
        loaded.pass(t1, nullptr, nullptr, &sch11);
        EXPECT_NEAR(manager.m_pNSTax->fld_pension_inc.value, p.expected, tiny);
    }

    // Schedule 11's income limit: the income itself up to the first threshold, else the income
    // whose tax at 8.79 % equals line 8. A cent above, line 6 is 0.01 x 14.95 % = 0.0015 ->
    // 0.00, line 8 is 2,600.96, and 2,600.96 / 8.79 % = 29,589.989 -> 29,589.99.
    const std::pair<double, double> limits[] = {{29590.0, 29590.0}, {29590.01, 29589.99}};
    for (const auto &[income, limit] : limits) {
        resident(t1, income);
        loaded.pass(t1, nullptr, nullptr, &sch11);
        EXPECT_NEAR(manager.m_pNSSch11->fld_7.value, limit, tiny) << income;
    }

    // The spouse's age amount on Schedule 2: Worksheet NS428 line 58080 with the spouse's net
    // income on line 2 and, here the same, taxable income on line 9.
    const struct
    {
        int birthYear;
        double netIncome, ageAmount;
    } spouses[] = {
        // 4,141 + 1,465 - 2.93 % x 5,828 (170.7604)
        {1958, 30828.0, 5435.2396},
        // 4,141 - 15 % x 9,172 = 2,765.20; 1,465 - 2.93 % x 15,000 = 1,025.50
        {1958, 40000.0, 3790.7},
        // 4,141 - 15 % x 27,607 is below 0; 1,465 - 2.93 % x 33,435 (979.6455)
        {1958, 58435.0, 485.3545},
        // 2.93 % x 50,000 takes the whole supplement
        {1958, 75000.0, 0.0},
        {1959, 20000.0, 0.0},
    };
    for (const auto &s : spouses) {
        resident(t1, 40000.0);
        t1.fld_nMaritalStatus = MaritalStatus::Married;
        t1.fld_DOBSpouse = QDate(s.birthYear, 6, 1);
        t1.m_dSpouseNetIncomeForCredits = s.netIncome;
        t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = s.netIncome;
        loaded.pass(t1, nullptr, nullptr, &sch11);
        EXPECT_NEAR(manager.m_pNSSch2->m_dAgeAmount, s.ageAmount, tiny) << s.netIncome;
    }
}

TEST(NSTaxManager, a_dependant_choice_beyond_the_list_counts_as_none)
{
    Loaded loaded({Form::NS428});
    TaxData_T1New t1;
    resident(t1, 40000.0);
    t1.fld_ws5820_1 = 3;
    t1.fld_ws5840_2 = -2;
    loaded.pass(t1);
    const TaxData_NS_Tax &ns = *loaded.manager.m_pNSTax;
    EXPECT_EQ(ns.fld_5820_dep1.GetDepIndex(), 0);
    EXPECT_EQ(ns.fld_5840_dep2.GetDepIndex(), 0);
    EXPECT_EQ(ns.fld_infirmdep_amount.value, 0.0);
    EXPECT_EQ(ns.fld_caregiver.value, 0.0);
}

TEST(NSTaxManager, t225_and_t224_are_limited_by_the_tax_left_and_give_their_claims_back)
{
    Loaded loaded({Form::NS428});
    NSTaxManager &manager = loaded.manager;
    TaxData_NS_Tax &ns = *manager.m_pNSTax;
    ns.fld_b4_T225 = 900.0;
    ns.fld_b4_T224 = 400.0;
    TaxData_T225 t225;
    TaxData_T224 t224;
    EXPECT_EQ(manager.beforeCalcFormData(Form::T225, &t225), 0);
    EXPECT_EQ(manager.beforeCalcFormData(Form::T224, &t224), 0);
    EXPECT_EQ(t225.fld_line2.value, 900.0);
    EXPECT_EQ(t224.fld_line2.value, 400.0);
    // Another id, or a form of another class under the id, changes nothing.
    manager.beforeCalcFormData(Form::T225, &t224);
    EXPECT_EQ(t224.fld_line2.value, 400.0);
    t225.fld_Claim = 300.0;
    t224.fld_Claim = 100.0;
    manager.afterCalcFormData(Form::T225, &t225);
    manager.afterCalcFormData(Form::T224, &t224);
    manager.afterCalcFormData(Form::T1285, &t224);
    EXPECT_EQ(ns.fld_T225Credit.value, 300.0);
    EXPECT_EQ(ns.fld_T224Credit.value, 100.0);

    // The next pass takes both claims off the tax.
    TaxData_T1New t1;
    resident(t1, 60000.0);
    loaded.pass(t1);
    // 6,336.77 on 60,000 (as above) less 300 and 100
    EXPECT_NEAR(ns.fld_NS_tax.value, 5936.77, tiny);
}

TEST(NSTaxManager, the_spouse_manager_fills_schedule_2_in_a_coupled_return)
{
    Loaded me({Form::NS428, Form::NS_S2});
    Loaded spouse({Form::NS428});
    TaxData_NS_Tax &theirs = *spouse.manager.m_pNSTax;
    theirs.fld_age_amount = 5606.0;
    theirs.fld_disability = 7341.0;
    theirs.fld_base_amount = 11481.0;
    theirs.fld_cpp_emp = 100.0;
    theirs.fld_ei = 50.0;
    theirs.fld_cpp_emp_rc269 = 5.0;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse.manager);
    const TaxData_NS_Sch2 &s2 = *me.manager.m_pNSSch2;
    EXPECT_EQ(s2.fld_1.value, 5606.0);
    EXPECT_EQ(s2.fld_3.value, 7341.0);
    EXPECT_EQ(s2.fld_SpF58040.value, 11481.0);
    EXPECT_EQ(s2.fld_SpLine24.value, 155.0);
}

TEST(NSTaxManager, validation_and_confirmations_before_filing)
{
    Loaded loaded({Form::NS428, Form::NS_S2});
    NSTaxManager &manager = loaded.manager;
    TaxData_NS_Tax &ns = *manager.m_pNSTax;
    TaxData_T1New t1;
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    t1.fld_236 = 40000.0;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 30000.0;
    ns.fld_YoungChild_Amount = 100.0;
    ns.fld_6098 = 500.0;
    // Held raw: the disability line counts as claimed from 0.009.
    t1.fld_316.value = 0.009;
    TaxData_Sch11 sch11;
    std::list<CString> messages;
    manager.Validate(messages, &t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_EQ(textsOf(messages),
        QStringList({"Field 58230 of NS Tax must be claimed by the one who has lower net income "
                     "if the tax payer has spouse.",
            "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
            "of Provincial Tax Form at the same time.",
            "Please add both Federal and Provincial (Nova Scotia) Schedule 2 into tax return.",
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 "
            "at the same time.",
            "Field 62150 cannot be greater than field 34000 of Schedule 9.",
            "Field 6098 in NS tax form requires you or your spouse have a farming activity in the "
            "return."}));

    // Within the margin, or with UCCB income, or with farming, the messages stay away.
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value = 39999.995;
    t1.fld_316.value = 0.005;
    t1.m_nT5013FarmingCount = 1;
    TaxData_Sch2 sch2;
    TaxData_Sch9 sch9;
    sch9.fld_34000 = 500.0;
    messages.clear();
    manager.Validate(messages, &t1, &sch2, nullptr, &sch9, nullptr, nullptr, nullptr);
    EXPECT_TRUE(messages.empty()) << textsOf(messages).join('\n').toStdString();

    messages.clear();
    ns.setMainTaxProvince(Province::NS);
    // Asked of the claim the calculation chose: a ticked box the spouse's claim overrides is
    // no claim.
    ns.m_fromT1.hasSpouse = true;
    ns.fld_bClaimLowIncCredit.value = 1;
    ns.m_bClaimsReduction = true;
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, nullptr, messages));
    ns.m_bClaimsReduction = false;
    manager.AnyMsgBeforeNetfile(&t1, nullptr, messages);
    ns.m_fromT1.hasSpouse = false;
    ns.m_bClaimsReduction = true;
    manager.AnyMsgBeforeNetfile(&t1, nullptr, messages);
    EXPECT_EQ(textsOf(messages),
        QStringList({"Please confirm that you want to claim NS Low Income Tax Credit, and "
                     "acknowledge only one person in the family can claim it.",
            "Please confirm that you don't want to claim NS Low Income Tax Credit. e.g. Your "
            "spouse may choose to claim it, and only one person can claim."}));
}

TEST(NSTaxManager, interview_answers_travel_both_ways_and_the_disability_claim_keeps_in_step)
{
    Loaded loaded({Form::NS428});
    NSTaxManager &manager = loaded.manager;
    manager.NewWizardData();
    manager.m_pWizData->m_bClaimLowIncCredit.value = 1;
    manager.m_pWizData->m_dDepChildren = 2.0;
    manager.ReadDataFromWizards();
    EXPECT_TRUE(manager.m_pNSTax->fld_bClaimLowIncCredit.IsChecked());
    EXPECT_EQ(manager.m_pNSTax->fld_6099.value, 2.0);
    manager.m_pNSTax->fld_6099 = 3.0;
    manager.WriteDataToWizards();
    EXPECT_EQ(manager.m_pWizData->m_dDepChildren.value, 3.0);

    TaxData_T1New t1;
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(true, Form::T1, &t1);
    manager.ExchangeDataBeforeCalc(false, Form::NS479, &t1);
    EXPECT_FALSE(manager.m_pNSTax->fld_5844.fld_ws5844_claim.IsChecked());
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_TRUE(manager.m_pNSTax->fld_5844.fld_ws5844_claim.IsChecked());
}

} // namespace

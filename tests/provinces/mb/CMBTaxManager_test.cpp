/*
 * Drives a CMBTaxManager through the stages of a Manitoba return and compares the amounts left on
 * the forms with figures worked out by hand. The first tests use a bare manager to pin down its
 * brackets, form creation, null handling and line-code lookups. The ManitobaReturn fixture then
 * shares one manager, one T1 and a set of kept forms, and runPass calls the stage before the
 * exchange and the one after it, in that order. Forms made with a second argument of true are
 * reached through the manager's own pointers, while the test holds them in unique_ptr and releases
 * them to FreeFormData at the end.
 */
#include "CMBTaxManager.h"

#include "CTaxData_T1299.h"
#include "CWizData_MB.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Far below one cent, so it absorbs binary rounding noise but still fails an amount that was
// rounded to the wrong cent.
constexpr double tiny = 1e-6;

TEST(CMBTaxManager, answers_for_manitoba_with_three_brackets_however_often_dependants_change)
{
    CMBTaxManager manager;
    DependantInfoStruct deps;
    EXPECT_EQ(manager.getProvince(), Province::MB);
    manager.setDepInfo(&deps);
    // The repeat call is the point of the test: a bracket table that was appended to instead of
    // rebuilt would hold six levels here, not three.
    manager.setDepInfo(&deps);
    ASSERT_EQ(manager.m_taxStairs.LevelCount(), 3);
    const double thresholds[] = {0.0, 36842.0, 79625.0};
    const double rates[] = {0.108, 0.1275, 0.174};
    // 36,842 x 10.8 % = 3,978.94; + 42,783 x 12.75 % = 9,433.77
    const double below[] = {0.0, 3978.94, 9433.77};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.m_taxStairs.level(i).threshold, thresholds[i]);
        EXPECT_EQ(manager.m_taxStairs.level(i).rate, rates[i]);
        // Exact equality requires taxBelow to be stored already rounded to the cent: 36,842 x
        // 0.108 is 3,978.936, which would not equal 3,978.94.
        EXPECT_EQ(manager.m_taxStairs.level(i).taxBelow, below[i]);
    }
}

TEST(CMBTaxManager, names_the_partner_forms_of_the_federal_schedules)
{
    CMBTaxManager manager;
    // Each schedule is listed from both sides, because the lookup has to work from the federal
    // form and from the Manitoba one. MB428 stands for a form without a partner and must give
    // Form::None.
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> pairs[] = {{Form::SCH2, Form::MB_S2},
        {Form::MB_S2, Form::SCH2},
        {Form::SCH11, Form::MB_S11},
        {Form::MB_S11, Form::SCH11},
        {Form::MB428, Form::None}};
    for (const auto &pair : pairs)
        EXPECT_EQ(manager.FindRelatedForm1(pair.first), pair.second) << pair.first;
}

TEST(CMBTaxManager, remembers_only_kept_forms_and_forgets_the_one_it_frees)
{
    CMBTaxManager manager;
    // The T1 does not belong to the provincial manager, so the request yields null instead of a
    // form.
    EXPECT_EQ(manager.NewFormData(Form::T1, true), nullptr);
    CTaxData_Form *kept = manager.NewFormData(Form::MB428, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(manager.m_pMbTax, kept);
    // With false the caller gets a form of the same kind, but m_pMbTax goes on pointing at the
    // kept one.
    CTaxData_Form *copy = manager.NewFormData(Form::MB428, false);
    // The flag passed here is true although the copy was made with false. The kept pointer must
    // survive, so what counts is which form is freed, not its id or the flag.
    EXPECT_TRUE(manager.FreeFormData(copy, true));
    EXPECT_EQ(manager.m_pMbTax, kept);
    // Built without the manager, so FreeFormData must refuse it even though its id matches. The
    // unique_ptr remains the owner and deletes it; if the manager deleted it too, it would be
    // freed twice.
    auto stranger = std::make_unique<CTaxData_Form>(Form::MB428);
    EXPECT_FALSE(manager.FreeFormData(stranger.get(), true));
    // The reverse case: the kept form is freed with false, and m_pMbTax must still be cleared so
    // that it does not dangle.
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_pMbTax, nullptr);
}

TEST(CMBTaxManager, every_manitoba_form_is_a_record_of_its_own_fields)
{
    CMBTaxManager manager;
    // The number beside each id is how many fields the form registers in fields(). Adding or
    // removing a registered field changes it, and the entry here has to follow.
    const std::pair<ENUMTYPE_FORM, std::size_t> forms[] = {{Form::MB428, 103},
        {Form::MB428_A, 38},
        {Form::MB479, 161},
        {Form::MB_S2, 15},
        {Form::MB_S11, 23},
        {Form::T1241, 11},
        {Form::T1256, 11},
        {Form::T1256_1, 9},
        {Form::T1256_2, 17},
        {Form::T4164, 21},
        {Form::T1005, 21},
        {Form::T1299, 22}};
    for (const auto &[id, count] : forms) {
        std::unique_ptr<CTaxData_Form> form(manager.NewFormData(id, false));
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        ASSERT_EQ(form->fields().size(), count) << id;
        // Ends up as the last amount field in registration order. A value placed there comes back
        // only if the record is written and read in step up to that point. 123.25 has an exact
        // binary form, so the comparison does not depend on rounding.
        CFloatField *last = nullptr;
        for (CField *field : form->fields()) {
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                last = amount;
        }
        ASSERT_NE(last, nullptr) << id;
        *last = 123.25;
        std::unique_ptr<CTaxData_Form> copy(manager.NewFormData(id, false));
        // Writes the filled form to a record and reads it into a fresh form of the same kind; a
        // return of 0 means the record was accepted.
        ASSERT_EQ(readFormRecord(
                      *copy, writeFormRecord(*form, FileVersion::Current), FileVersion::Current),
            0)
            << id;
        EXPECT_FALSE(*copy != *form) << id;
        // release() gives up the test's ownership first, since the unique_ptr would otherwise
        // delete a form that the manager has already freed.
        EXPECT_TRUE(manager.FreeFormData(form.release(), false));
        EXPECT_TRUE(manager.FreeFormData(copy.release(), false));
    }
}

// Calls the stages with null forms and an otherwise empty manager. Beyond not crashing, results
// must be reset to zero or false and not left as they were.
TEST(CMBTaxManager, a_manager_without_its_forms_runs_every_stage_safely)
{
    // A non-resident return may load the manager for a side form alone.
    CMBTaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    manager.setDepInfo(&deps);
    manager.setTaxFormInfo(&t1, nullptr);
    const std::list<TaxData_T2209_2036 *> none;
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    manager.ReadDataFromWizards();
    manager.CalcProvTax_BeforeExchData(
        &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr);
    CMBTaxManager spouse;
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    manager.CalcProvTax_AfterExchData(
        &t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
    // A stale non-zero figure is planted so that the check after CalcProvCredit proves the stage
    // clears it when there is no MB479, and does not merely skip it.
    t1.m_dMBAdjustedFamilyIncome = 12345.0;
    manager.CalcProvCredit(&t1, nullptr, nullptr, none);
    EXPECT_EQ(t1.m_dMBAdjustedFamilyIncome, 0.0);
    manager.WriteDataToWizards();
    // Same device as above: 5.0 must be overwritten with 0 even though there is no Manitoba form
    // to take an amount from.
    t1ks.fld_Tuition_Unused_Prov = 5.0;
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_EQ(t1ks.fld_Tuition_Unused_Prov.value, 0.0);
    std::list<CString> messages;
    manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The result is true while the message list stays empty, so a caller cannot read true as a
    // sign that messages were added.
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(&t1, nullptr, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
    EXPECT_EQ(t1.fld_428.value, 0.0);
    // Starts at 7 to show that a failed lookup still writes the output, setting it to 0. Callers
    // may add the amount without checking the return value.
    double amount = 7.0;
    EXPECT_FALSE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 0.0);
    EXPECT_FALSE(manager.setProvAmountClaimed(11001, 10.0));
}

TEST(CMBTaxManager, answers_amounts_by_line_code)
{
    CMBTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::MB428, true));
    std::unique_ptr<CTaxData_Form> s11(manager.NewFormData(Form::MB_S11, true));
    manager.m_pMbTax->fld_cpp_emp = 3000.0;
    manager.m_pMbTax->fld_cpp_emp_rc269 = 250.0;
    manager.m_pMbTax->fld_5845 = 80.0;
    double amount = 7.0;
    // The longer code must select fld_cpp_emp_rc269 with 250, not the neighbouring fld_cpp_emp,
    // which holds 3,000.
    EXPECT_TRUE(manager.getProvAmountClaimed(5824269, amount));
    EXPECT_EQ(amount, 250.0);
    EXPECT_TRUE(manager.getProvAmountClaimed(5845, amount));
    EXPECT_EQ(amount, 80.0);
    // An unknown code returns false and wipes the 80 left in amount by the lookup before it.
    EXPECT_FALSE(manager.getProvAmountClaimed(58240, amount));
    EXPECT_EQ(amount, 0.0);
    // A bare manager refuses this code; with the forms present the amount is stored and can be
    // read back under the same code.
    EXPECT_TRUE(manager.setProvAmountClaimed(11001, 640.0));
    EXPECT_TRUE(manager.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 640.0);

    // An int argument selects the other overload, which has to keep the same rule: false and a
    // zeroed output for a code it does not answer.
    int flag = 5;
    EXPECT_FALSE(manager.getProvAmountClaimed(60890, flag));
    EXPECT_EQ(flag, 0);
    // Social assistance is answered from MB479.
    EXPECT_FALSE(manager.getProvAmountClaimed(14501, flag));
    // The same code 14501 that failed just above succeeds once MB479 is kept, with the bool handed
    // out as 1.
    std::unique_ptr<CTaxData_Form> credit(manager.NewFormData(Form::MB479, true));
    manager.m_pMbCredit->m_bSocialAssistance = true;
    flag = 5;
    EXPECT_TRUE(manager.getProvAmountClaimed(14501, flag));
    EXPECT_EQ(flag, 1);
    manager.FreeFormData(credit.release(), true);
    manager.FreeFormData(form.release(), true);
    manager.FreeFormData(s11.release(), true);
}

// A single Manitoba resident for the whole of 2023, run through the stages of one pass.
class ManitobaReturn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        // Creation has to come before the loop below, which dereferences the pointers the manager
        // sets when it keeps these forms.
        for (ENUMTYPE_FORM id : {Form::MB428, Form::MB428_A, Form::MB_S11, Form::MB_S2})
            forms.emplace_back(manager.NewFormData(id, true));
        // The casts give the entries one common type, which the braced list needs for its element
        // type to be deduced.
        for (CTaxData_Form *form : {static_cast<CTaxData_Form *>(&t1),
                 static_cast<CTaxData_Form *>(manager.m_pMbTax),
                 static_cast<CTaxData_Form *>(manager.m_pMb428A),
                 static_cast<CTaxData_Form *>(manager.m_pMbSch11),
                 static_cast<CTaxData_Form *>(manager.m_pMbSch2)})
            form->setMainTaxProvince(Province::MB);
        // All four day counts are equal, so a ratio between them is 1 and the expected amounts are
        // those of a full year without proration.
        t1.m_dDaysInYear = 365.0;
        t1.m_dResidenceDays = 365.0;
        t1.m_dPeriodDays = 365.0;
        t1.m_dCreditDays = 365.0;
    }

    // Runs before the members are destroyed. Forms go back through the manager that made them, so
    // its pointers are cleared, and the vector is left holding only nulls.
    void TearDown() override
    {
        for (auto &form : forms)
            manager.FreeFormData(form.release(), true);
    }

    // One pass for a person without a spouse, so no exchange takes place between the two stages.
    // sch11 is given to the first stage only, sch2 to both.
    void runPass(TaxData_Sch11 *sch11 = nullptr, TaxData_Sch2 *sch2 = nullptr)
    {
        const std::list<TaxData_T2209_2036 *> none;
        manager.CalcProvTax_BeforeExchData(
            &t1, sch2, nullptr, nullptr, nullptr, nullptr, sch11, nullptr, none, nullptr, nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(
            &t1, nullptr, sch2, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
    }

    // Declared first and therefore destroyed last, after the dependants and the T1 whose addresses
    // SetUp hands to it.
    CMBTaxManager manager;
    DependantInfoStruct deps;
    TaxData_T1New t1;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

TEST_F(ManitobaReturn, manitoba_tax_goes_to_line_42800_and_the_tax_result)
{
    // Tax on 50,000: line 6 13,158 x 12.75 % = 1,677.645 -> 1,677.65; line 8 3,978.94 +
    // 1,677.65 = 5,656.59. Basic amount 15,000 at 10.8 % = 1,620. MB428-A: 2,065 - 9 % x 50,000
    // is below zero, so line 61470 is 0. Tax 5,656.59 - 1,620 = 4,036.59.
    t1.fld_260 = 50000.0;
    // The brackets work on fld_260, while family income is taken from fld_236, so both are set to
    // describe one consistent person.
    t1.fld_236 = 50000.0;
    runPass();
    EXPECT_NEAR(manager.m_pMbTax->fld_tax_inc_tax.value, 5656.59, tiny);
    EXPECT_EQ(manager.m_pMbTax->fld_6147.value, 0.0);
    EXPECT_NEAR(manager.m_pMbTax->fld_6150.value, 1620.0, tiny);
    EXPECT_NEAR(t1.fld_428.value, 4036.59, tiny);
    // Tax of 5,656.59 exceeds the 1,620 of credits, so none of them is left over.
    EXPECT_TRUE(manager.IsNonRefTaxCreditAllUsed());

    TaxData_T1KSNew t1ks;
    TaxData_T2203 t2203;
    // Must follow a pass, as it copies finished results: the basic amount and its credit to the
    // T1KS, and the basic amount and final tax to the T2203.
    manager.UpdateT1KST2203(&t1ks, &t2203, nullptr, nullptr);
    EXPECT_NEAR(t1ks.fld_5804.value, 15000.0, tiny);
    EXPECT_NEAR(t1ks.fld_6150.value, 1620.0, tiny);
    EXPECT_NEAR(t2203.fld_5804_mb.value, 15000.0, tiny);
    EXPECT_NEAR(t2203.fld_mb_tax.value, 4036.59, tiny);
}

TEST_F(ManitobaReturn, family_tax_benefit_reduces_a_low_income_tax)
{
    // Tax on 20,000: 2,160. Credits 15,000 x 10.8 % = 1,620, leaving 540.
    // MB428-A line 61470: 2,065 - 9 % x 20,000 = 265, at 10.8 % = 28.62: 511.38.
    t1.fld_260 = 20000.0;
    t1.fld_236 = 20000.0;
    runPass();
    // The amount falls by 9 cents per dollar and runs out at 2,065 / 0.09, about 22,944 of income,
    // which is why it is 0 in the test at 50,000.
    EXPECT_NEAR(manager.m_pMbTax->fld_6147.value, 265.0, tiny);
    EXPECT_NEAR(t1.fld_428.value, 540.0 - 28.62, tiny);
}

TEST_F(ManitobaReturn, schedule_11_income_limit_switches_above_the_first_bracket)
{
    t1.fld_260 = 36842.0;
    runPass();
    // The boundary belongs to the first bracket, where the income is used as it is. Dividing the
    // rounded tax back would give 3,978.94 / 0.108 = 36,842.04 and fail this exact check.
    EXPECT_EQ(manager.m_pMbSch11->fld_7.value, 36842.0);
    // Tax on 36,843: 1 x 12.75 % = 0.1275 -> 0.13, plus 3,978.94 = 3,979.07; over 10.8 % that
    // is 36,843.240... -> 36,843.24.
    t1.fld_260 = 36843.0;
    runPass();
    EXPECT_NEAR(manager.m_pMbSch11->fld_7.value, 36843.24, tiny);
    EXPECT_NEAR(manager.m_pMbSch11->fld_8.value, 15000.0, tiny);
}

TEST_F(ManitobaReturn, federal_schedule_11_feeds_the_manitoba_tuition_line)
{
    // 2,000 of tuition and 4 full-time months (1,600) fit under the room of 30,000 - 15,000.
    TaxData_Sch11 sch11;
    sch11.fld_ColC_Month = 4.0;
    t1.fld_260 = 30000.0;
    runPass(&sch11);
    // 4 months at 400 each.
    EXPECT_EQ(manager.m_pMbSch11->fld_4.value, 1600.0);
    EXPECT_EQ(manager.m_pMbTax->fld_tuition.value, manager.m_pMbSch11->fld_13.value);
    EXPECT_EQ(manager.m_pMbTax->fld_tuition.value, 1600.0 + manager.m_pMbSch11->fld_2.value);
}

TEST_F(ManitobaReturn, a_single_taxpayer_copies_the_t1_adoption_worksheet_by_value)
{
    t1.fld_ws58330.fld_child[0] = 3000.0;
    runPass();
    EXPECT_EQ(manager.m_pMbTax->fld_ws58330.fld_child[0].value, 3000.0);
    // Equal values at different addresses show a true copy, so a later edit on one form does not
    // alter the other.
    EXPECT_NE(&manager.m_pMbTax->fld_ws58330.fld_child[0], &t1.fld_ws58330.fld_child[0]);
    EXPECT_EQ(manager.m_pMbTax->fld_adoption.value, 3000.0);

    // With a spouse the Manitoba worksheet keeps its own entries.
    t1.fld_nMaritalStatus.value = MaritalStatus::Married;
    // The T1 entry now differs from the 3,000 copied earlier, so a copy made in spite of the
    // spouse would show up as 500.
    t1.fld_ws58330.fld_child[0] = 500.0;
    runPass();
    EXPECT_EQ(manager.m_pMbTax->fld_ws58330.fld_child[0].value, 3000.0);
}

TEST_F(ManitobaReturn, foreign_tax_and_split_income_forms_work_out_their_manitoba_parts)
{
    // Tax 4,036.59 on 50,000 as above. T2036: 500 paid less 200 federal credit leaves 300; a
    // tenth of the income is foreign, so 4,036.59 x 10 % = 403.659 -> 403.66 may be credited:
    // the credit is 300, leaving 3,736.59.
    t1.fld_260 = 50000.0;
    t1.fld_236 = 50000.0;
    TaxData_T2209_2036 country;
    country.setMainTaxProvince(Province::MB);
    country.fld_t2036_1 = 500.0;
    country.fld_t2036_2 = 200.0;
    country.fld_t2036_4a = 6000.0;
    country.fld_t2036_4b = 60000.0;
    const std::list<TaxData_T2209_2036 *> countries {&country};
    // Like runPass, but hands the foreign tax forms and the split-income form to both stages,
    // which runPass leaves empty.
    auto pass = [&](TaxData_T1206New *t1206) {
        manager.CalcProvTax_BeforeExchData(&t1,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            t1206,
            countries,
            nullptr,
            nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(
            &t1, nullptr, nullptr, nullptr, nullptr, t1206, countries, nullptr, nullptr, nullptr);
    };
    pass(nullptr);
    EXPECT_NEAR(country.fld_t2036_4c.value, 4036.59, tiny);
    EXPECT_NEAR(country.fld_t2036_4.value, 403.66, tiny);
    // The smaller of the two limits wins: 300 of foreign tax left uncredited against 403.66 of
    // Manitoba tax on the foreign income.
    EXPECT_NEAR(country.fld_t2036_5.value, 300.0, tiny);
    EXPECT_NEAR(manager.m_pMbTax->fld_foreign_tax_credit.value, 300.0, tiny);
    EXPECT_NEAR(t1.fld_428.value, 3736.59, tiny);

    // Split income taxed at 1,000 before credits outweighs the Manitoba tax on 10,000 (1,080
    // less the 1,620 basic credit): the tax is the split-income tax.
    t1.fld_260 = 10000.0;
    t1.fld_236 = 10000.0;
    // Removes the foreign tax paid so that the second case shows split income alone. The federal
    // credit of 200 stays, and 0 - 200 must not turn into a negative credit that raises the tax.
    country.fld_t2036_1 = 0.0;
    TaxData_T1206New t1206;
    t1206.setMainTaxProvince(Province::MB);
    t1206.fld_prov_splittax_b4_credit = 1000.0;
    pass(&t1206);
    EXPECT_NEAR(t1206.fld_prov_splitax.value, 1000.0, tiny);
    EXPECT_NEAR(t1.fld_428.value, 1000.0, tiny);
}

TEST_F(ManitobaReturn, credit_forms_take_the_tax_left_before_their_lines)
{
    // Tax 4,036.59 as above. T1256: 1,000 from last year against it: 3,036.59 left.
    // T1241: 30 % x 10,000 + 1,000 = 4,000 available, only 3,036.59 claimed: 963.41 unused.
    t1.fld_260 = 50000.0;
    t1.fld_236 = 50000.0;
    // Stored in the fixture's vector so that TearDown frees them along with the forms from SetUp.
    forms.emplace_back(manager.NewFormData(Form::T1256, true));
    forms.emplace_back(manager.NewFormData(Form::T1241, true));
    manager.m_pT1256->fld_line1 = 1000.0;
    manager.m_pT1241->fld_box144 = 10000.0;
    manager.m_pT1241->fld_carryforward = 1000.0;
    const std::list<TaxData_T2209_2036 *> none;
    // The refundable step of the first pass sets what the second pass claims.
    runPass();
    manager.CalcProvCredit(&t1, nullptr, nullptr, none);
    runPass();
    EXPECT_NEAR(manager.m_pMbTax->fld_60830.value, 1000.0, tiny);
    // The tax still open when the T1241 line is reached: 4,036.59 - 1,000. Taking the two credits
    // in the other order would change both claims and the unused rest.
    EXPECT_NEAR(manager.m_pMbTax->fld_b4_6092.value, 3036.59, tiny);
    EXPECT_NEAR(manager.m_pMbTax->fld_60920.value, 3036.59, tiny);
    EXPECT_NEAR(manager.m_pT1241->fld_unused.value, 963.41, tiny);
    EXPECT_NEAR(t1.fld_428.value, 0.0, tiny);
}

TEST_F(ManitobaReturn, credit_stage_adds_the_manitoba_credits_to_line_47900)
{
    // Family income 20,000: the personal tax credit 195 less 1 % (200) is 0. T1299: 15 % x
    // 1,000 of printing = 150, carried to line 61430.
    forms.emplace_back(manager.NewFormData(Form::MB479, true));
    forms.emplace_back(manager.NewFormData(Form::T1299, true));
    // Set by hand because the loop in SetUp ran before these two forms existed.
    manager.m_pMbCredit->setMainTaxProvince(Province::MB);
    manager.m_pT1299->setMainTaxProvince(Province::MB);
    manager.SetTaxReturnDefaultValues(&t1, nullptr);
    EXPECT_EQ(manager.m_pMbCredit->fld_bClaimPersonCredit.value, 1);
    EXPECT_EQ(manager.m_pMbCredit->fld_bClaimEduCredit.value, 1);
    t1.fld_236 = 20000.0;
    manager.m_pT1299->fld_print_cost2 = 1000.0;
    const std::list<TaxData_T2209_2036 *> none;
    manager.CalcProvCredit(&t1, nullptr, nullptr, none);
    EXPECT_EQ(manager.m_pMbCredit->fld_adjusted_family_income.value, 20000.0);
    // Left on the T1 for the barcode of a bankrupt person.
    EXPECT_EQ(t1.m_dMBAdjustedFamilyIncome, 20000.0);
    EXPECT_EQ(manager.m_pMbCredit->fld_personal_credit.value, 0.0);
    EXPECT_NEAR(manager.m_pMbCredit->fld_6143.value, 150.0, tiny);
    EXPECT_NEAR(t1.fld_479.value, 150.0, tiny);

    // Claiming the disability amount counts one claim at least.
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    // An entry of 0 is raised to 1 once the disability amount is claimed, while a higher entry of
    // 2 is left alone.
    const struct
    {
        double typed, kept;
    } claims[] = {{0.0, 1.0}, {2.0, 2.0}};
    for (const auto &c : claims) {
        manager.m_pMbCredit->fld_6095 = c.typed;
        manager.CalcProvCredit(&t1, nullptr, nullptr, none);
        EXPECT_EQ(manager.m_pMbCredit->fld_6095.value, c.kept);
    }
}

TEST_F(ManitobaReturn, social_assistance_answers_between_spouses_by_code_14501)
{
    forms.emplace_back(manager.NewFormData(Form::MB479, true));
    CMBTaxManager other;
    TaxData_T1New otherT1;
    otherT1.fld_145 = 500.0;
    std::unique_ptr<CTaxData_Form> otherCredit(other.NewFormData(Form::MB479, true));
    std::unique_ptr<CTaxData_Form> otherTax(other.NewFormData(Form::MB428, true));
    const std::list<TaxData_T2209_2036 *> none;
    // The spouse's first stage has to run before the exchange, since it turns the 500 on fld_145
    // into the answer given for code 14501.
    other.CalcProvTax_BeforeExchData(&otherT1,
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
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other);
    EXPECT_FALSE(manager.m_pMbCredit->m_bSpouseNoSocialAssistance);
    // A manager that does not know the code answers nothing: no social assistance.
    CMBTaxManager bare;
    // The same form is exchanged again with a different partner, so the flag must be set afresh
    // from false to true and not keep the earlier answer.
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&bare);
    EXPECT_TRUE(manager.m_pMbCredit->m_bSpouseNoSocialAssistance);
    // These forms go back to other, which created them; they are not in the fixture's vector, and
    // manager would refuse them.
    other.FreeFormData(otherCredit.release(), true);
    other.FreeFormData(otherTax.release(), true);
}

TEST_F(ManitobaReturn, interview_answers_go_to_the_forms_and_back)
{
    forms.emplace_back(manager.NewFormData(Form::MB479, true));
    // The manager keeps its own hold on the interview data, which is why the later read, write and
    // free calls take no pointer to it.
    auto *wiz = static_cast<CWizData_MB *>(manager.NewWizardData());
    wiz->m_line61120.value = 900.0;
    wiz->m_line60760.value = 2.0;
    wiz->m_line61794.value = 400.0;
    wiz->m_line60800.value = -5.0;
    // Has to run before the answers are read into the forms, as it raises the negative entry to 0.
    wiz->Calculate02();
    EXPECT_EQ(wiz->m_line60800.value, 0.0);
    manager.ReadDataFromWizards();
    // One set of answers is spread over three forms: MB479, MB428-A and MB428.
    EXPECT_EQ(manager.m_pMbCredit->fld_61120.value, 900.0);
    EXPECT_EQ(manager.m_pMb428A->fld_60760.value, 2.0);
    EXPECT_EQ(manager.m_pMbTax->fld_6140.value, 400.0);
    // This line travels the other way: it is set on the form and must appear in the interview
    // after WriteDataToWizards.
    manager.m_pMbCredit->fld_61140 = 120.0;
    manager.WriteDataToWizards();
    EXPECT_EQ(wiz->m_line61140.value, 120.0);
    EXPECT_TRUE(manager.FreeWizardData());
}

TEST_F(ManitobaReturn, pension_amount_is_at_most_1000)
{
    t1.fld_314 = 2500.0;
    runPass();
    EXPECT_EQ(manager.m_pMbTax->fld_pension_inc.value, 1000.0);
    t1.fld_314 = 640.0;
    runPass();
    EXPECT_EQ(manager.m_pMbTax->fld_pension_inc.value, 640.0);
}

TEST_F(ManitobaReturn, disability_claim_follows_the_form_that_was_edited)
{
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    // The form id names the side that was edited, and its claim is copied to the other side: here
    // from the T1 to MB428.
    manager.ExchangeDataBeforeCalc(false, Form::T1, &t1);
    EXPECT_EQ(manager.m_pMbTax->fld_5844.fld_ws5844_claim.value, 1);
    manager.m_pMbTax->fld_5844.fld_ws5844_claim.value = 0;
    // The two claims now differ, 1 on the T1 and 0 on MB428. With true as the first argument the
    // T1 keeps its 1; the same call with false below carries the 0 over.
    manager.ExchangeDataBeforeCalc(true, Form::MB428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 1);
    manager.ExchangeDataBeforeCalc(false, Form::MB428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 0);
}

TEST_F(ManitobaReturn, a_manitoba_spouse_hands_over_amounts_by_line_code)
{
    CMBTaxManager other;
    std::unique_ptr<CTaxData_Form> otherTax(other.NewFormData(Form::MB428, true));
    // The spouse's amounts are entered directly and no stage is run for them, so the exchange is
    // tested on its own.
    other.m_pMbTax->fld_age_amount = 3728.0;
    other.m_pMbTax->fld_base_amount = 15000.0;
    other.m_pMbTax->fld_cpp_emp = 100.0;
    other.m_pMbTax->fld_5845 = 20.0;
    other.m_pMbTax->fld_adoption = 30.0;
    manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other);
    EXPECT_EQ(manager.m_pMbSch2->fld_1.value, 3728.0);
    EXPECT_EQ(manager.m_pMbSch2->fld_SpF58040.value, 15000.0);
    // Several amounts share this line: 100 + 20 + 30 = 150. The age and basic amounts have lines
    // of their own and must not be counted here.
    EXPECT_EQ(manager.m_pMbSch2->fld_SpLine24.value, 150.0);
    other.FreeFormData(otherTax.release(), true);
}

TEST_F(ManitobaReturn, validation_compares_federal_and_manitoba_claims)
{
    // Counters A = 2 (children to 16), B = 1 (disabled at 17 or 18), C = 1 (disabled to 18):
    // limit 500 x 3 + 500 x 1 = 2,000.
    deps.AllocData(3);
    const int births[] = {2010, 2015, 2006};
    // SetUp gave the manager the address of deps, so records filled in now are seen by Validate.
    // In 2023 the children turn 13, 8 and 17.
    for (int i = 0; i < 3; ++i) {
        deps.GetAt(i)->setFirstName("Child");
        deps.GetAt(i)->m_dob = QDate(births[i], 1, 1);
        deps.GetAt(i)->m_nRelationship = 0;
    }
    // At 17 the third child is past the age limit of 16 and counts only through the disability,
    // once in B and once in C. Without it the limit would be 500 x 2 = 1,000.
    deps.GetAt(2)->m_nInfirm = _OneDependantInfoStru::HealthDisabled;
    const CString fitness(
        "According to dependant information, Field 58326 in MB tax form exceeds the limit.");
    const CString adoption("You must claim adoption credit at line 313 on page 1 of Schedule 1 "
                           "and line 5833 on page 1 of MB Tax at the same time.");
    const CString schedule2(
        "Please add both Federal and Provincial (Manitoba) Schedule 2 into tax return.");
    const CString schedule11("Tuition and education amount must be claimed in Federal and "
                             "Provincial Schedule 11 at the same time.");

    TaxData_Sch2 sch2;
    TaxData_Sch11 sch11;
    // The limit itself passes; a cent above it does not.
    manager.m_pMbTax->fld_5841 = 2000.0;
    std::list<CString> messages;
    // Both federal schedules are passed to match the Manitoba ones that SetUp created, so only the
    // fitness amount is put to the test.
    manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());

    manager.m_pMbTax->fld_5841 = 2000.01;
    t1.fld_313 = 3000.0;
    // Four conflicts at once: a federal adoption claim with no Manitoba one, a fitness amount one
    // cent over, and two Manitoba schedules whose federal partners are null.
    manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Comparing whole lists fixes the wording, the number and the order of the messages. Validate
    // adds to the list it is given, which is still empty from the call above.
    EXPECT_EQ(messages, (std::list<CString> {adoption, fitness, schedule2, schedule11}));
}

} // namespace

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_T2222.h"
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include "SampleReturns.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T929New.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One person with a T1 of the jurisdiction and 50,000 of employment income (line 10100).
class CalculationSteps : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TaxData_T1New::initTaxStairs(); }

    void SetUp() override
    {
        person = std::make_unique<IndividualTaxData>(MultiProvsTaxMgrMode_File, &deps);
        startSingleReturn(*person, province());
        t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false));
        ASSERT_NE(t1, nullptr);
        t1->fld_ws_101 = 50000.0;
    }

    virtual ENUMTYPE_PROVINCE province() const { return Province::NonResident; }

    template <class T>
    T *add(ENUMTYPE_FORM formId)
    {
        return dynamic_cast<T *>(person->GetFormData(formId, true));
    }

    DependantInfoStruct deps;
    std::unique_ptr<IndividualTaxData> person;
    TaxData_T1New *t1 = nullptr;
};

TEST_F(CalculationSteps, step_2_carries_each_deduction_form_to_its_line_and_ends_in_taxable_income)
{
    // Stub forms keep their results, so each result stands for the form's own calculation.
    struct Row
    {
        const char *what;
        ENUMTYPE_FORM formId;
        double result;
        double taxableIncome;
    };
    const Row rows[] = {
        {"no deduction form", 0, 0.0, 50000.0}, // 10100 = 15000 = 23600 = 26000
        {"Schedule 7 RRSP 4000 to line 20800", 7, 4000.0, 46000.0}, // 50000 - 4000
        {"T2222 1200 to line 25500", 49, 1200.0, 48800.0}, // 23600 50000 - 25500 1200
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        if (row.formId == 7)
            add<TaxData_Sch7>(7)->fld_208 = row.result;
        if (row.formId == 49) {
            // One zone A trip whose three columns are all the amount.
            auto *t2222 = add<CTaxData_T2222>(49);
            t2222->fld_OtherTravel_AorB_1 = 1;
            t2222->fld_Other_Col3_1 = row.result;
            t2222->fld_Other_Col4_1 = row.result;
            t2222->fld_Other_Col5_1 = row.result;
        }
        person->_calculateStep2();
        EXPECT_NEAR(t1->fld_150.value, 50000.0, 0.005);
        EXPECT_NEAR(t1->fld_208.value, row.formId == 7 ? row.result : 0.0, 0.005);
        EXPECT_NEAR(t1->fld_255.value, row.formId == 49 ? row.result : 0.0, 0.005);
        EXPECT_NEAR(t1->fld_260.value, row.taxableIncome, 0.005);
        if (auto *t2222 = dynamic_cast<CTaxData_T2222 *>(person->GetFormData(49, false))) {
            EXPECT_NEAR(t2222->fld_Line236.value, 50000.0, 0.005);
        }
    }
}

TEST_F(CalculationSteps, step_2_gives_T929_earned_income_without_losses)
{
    auto *t929 = add<TaxData_T929New>(14);
    t929->fld_11 = 700.0;
    t1->fld_ws_10400.fld_ws_104_other = 2500.0;
    person->_calculateStep2();
    // line 10100 50000 + line 10400 2500; no self-employment or rental income to add
    EXPECT_NEAR(t929->fld_4.value, 52500.0, 0.005);
    EXPECT_NEAR(t1->fld_215.value, 700.0, 0.005);
    // 52500 - 700
    EXPECT_NEAR(t1->fld_260.value, 51800.0, 0.005);
}

TEST_F(CalculationSteps, step_2_takes_EI_lines_from_T2204_and_refunds_no_overpayment_if_bankrupt)
{
    for (bool bankrupt : {false, true}) {
        SetUp();
        if (bankrupt) {
            t1->fld_bBankrupt = 1;
            t1->fld_BankruptDate = QDate(2023, 6, 30);
        }
        auto *t2204 = add<TaxData_T2204_New>(23);
        t2204->fld_part2_12 = 300.0;
        t2204->fld_part2_PremiumDeducted = 1000.0;
        person->_calculateStep2();
        // line 31200: 1000 deducted - 300 overpaid; line 45000: the overpayment
        EXPECT_NEAR(t1->fld_312.value, 700.0, 0.005) << bankrupt;
        EXPECT_NEAR(t1->fld_450.value, bankrupt ? 0.0 : 300.0, 0.005) << bankrupt;
        EXPECT_EQ(t1->fld_448.value, 0.0);
    }
}

TEST_F(CalculationSteps, step_3_sets_day_counts_and_the_credit_inputs)
{
    person->_calculateStep2();
    person->_calculateStep3();
    EXPECT_EQ(t1->m_dDaysInYear, 365.0);
    EXPECT_EQ(t1->m_dResidenceDays, 365.0);
    EXPECT_EQ(t1->m_dPeriodDays, 365.0);
    EXPECT_EQ(t1->m_dCreditDays, 365.0);
    // No Schedule 5, 11 or 12: their lines are 0.
    EXPECT_EQ(t1->fld_30400.value, 0.0);
    EXPECT_EQ(t1->fld_323.value, 0.0);
    EXPECT_EQ(t1->fld_31285.value, 0.0);
}

TEST_F(CalculationSteps, step_3_gives_schedule_11_taxable_income_from_the_tax_above_53359)
{
    struct Row
    {
        double entered;
        double expected;
    };
    const Row rows[] = {
        {60000.0, 9000.0 / 0.15}, // above 53359: basic tax 9000 / 15 % = 60000
        {53359.0, 50000.0}, // not above: line 26000
    };
    for (const Row &row : rows) {
        SetUp();
        auto *sch11 = add<TaxData_Sch11>(11);
        person->_calculateStep2();
        t1->fld_after_basetax = 9000.0;
        sch11->fld_TaxInc = row.entered;
        person->_calculateStep3();
        EXPECT_NEAR(sch11->fld_TaxInc.value, row.expected, 0.005) << row.entered;
        EXPECT_NEAR(sch11->fld_BaseTax.value, 9000.0, 0.005);
    }
}

TEST_F(CalculationSteps, step_3_hands_schedule_2_the_spouse_facts)
{
    t1->fld_nMaritalStatus = MaritalStatus::Married;
    t1->fld_DOBSpouse = QDate(1950, 5, 1);
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 30000.0;
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine260 = 30000.0;
    auto *sch2 = add<TaxData_Sch2>(3);
    person->_calculateStep2();
    person->_calculateStep3();
    EXPECT_TRUE(sch2->m_bSpouse65OrOlder);
    EXPECT_TRUE(sch2->m_bSpouse18OrOlder);
    EXPECT_EQ(sch2->m_bCanClaimSch2, t1->canClaimSch2());
    // 30000 is inside the first bracket: taxable income as it stands, tax 15 %.
    EXPECT_NEAR(sch2->fld_tax_inc.value, 30000.0, 0.005);
    EXPECT_NEAR(sch2->fld_SpTaxInc.value, 4500.0, 0.005);
}

TEST_F(CalculationSteps, step_4_charges_a_non_resident_the_48_percent_surtax)
{
    person->_calculateStep2();
    person->_calculateStep3();
    person->_calculateStep4();
    // line 30000 15000 + line 31260 1368 = 16368 of credits, at 15 % = 2455.20
    // line 42900: 15 % of 50000 = 7500 - 2455.20 = 5044.80
    EXPECT_NEAR(t1->fld_429.value, 5044.80, 0.005);
    EXPECT_NEAR(t1->fld_nonresi_surtax.value, 2421.50, 0.005); // 48 % of 5044.80 = 2421.504
    EXPECT_EQ(t1->fld_440.value, 0.0);
    EXPECT_FALSE(t1->m_bHasT2203);
}

TEST_F(CalculationSteps, step_4_reduces_the_spouse_age_amount_by_15_percent_above_42335)
{
    struct Row
    {
        double spouseNetIncome;
        double ageAmount;
    };
    const Row rows[] = {
        {42335.0, 8396.0}, // at the threshold: the whole amount
        {50000.0, 7246.25}, // 8396 - 15 % of (50000 - 42335) = 8396 - 1149.75
        {100000.0, 0.0}, // the reduction exceeds the amount
    };
    for (const Row &row : rows) {
        SetUp();
        t1->fld_nMaritalStatus = MaritalStatus::Married;
        t1->fld_DOBSpouse = QDate(1950, 5, 1);
        t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = row.spouseNetIncome;
        auto *sch2 = add<TaxData_Sch2>(3);
        person->_calculateStep2();
        person->_calculateStep3();
        person->_calculateStep4();
        EXPECT_NEAR(sch2->m_dSpouseAgeAmount, row.ageAmount, 0.005) << row.spouseNetIncome;
        EXPECT_EQ(sch2->m_nDaysInYear, 365);
    }
}

class CalculationStepsOntario : public CalculationSteps
{
protected:
    ENUMTYPE_PROVINCE province() const override { return Province::ON; }
};

TEST_F(CalculationStepsOntario, step_4_takes_surtax_and_abatement_from_T2203_only_when_present)
{
    person->_calculateStep2();
    person->_calculateStep3();
    person->_calculateStep4();
    EXPECT_EQ(t1->fld_nonresi_surtax.value, 0.0); // a province resident without T2203
    EXPECT_EQ(t1->fld_440.value, 0.0);

    // With a T2203 the form works out the surtax and abatement (its own tests check the amounts);
    // step 4 hands it the basic federal tax and takes both back.
    auto *t2203 = add<TaxData_T2203>(156);
    person->_calculateStep4();
    EXPECT_TRUE(t1->m_bHasT2203);
    EXPECT_NEAR(t2203->fld_BasicFedTax.value, t1->fld_429.value, 0.005);
    EXPECT_NEAR(t1->fld_nonresi_surtax.value, t2203->fld_SurTaxOutCAN.value, 0.005);
    EXPECT_NEAR(t1->fld_440.value, t2203->fld_RefQCAbate.value, 0.005);
}

QStringList recordingLog()
{
    return qApp->property("recordingLog").toStringList();
}

TEST_F(CalculationStepsOntario, step_5_runs_the_provinces_then_settles_the_balance)
{
    const QString folder = QStringLiteral(TEST_PROVLIB_DIR);
    ASSERT_TRUE(QFileInfo::exists(folder + "/libprovon.so")) << folder.toStdString();
    CMultiProvsTaxMgr::setLibraryFolder(folder);
    qApp->setProperty("recordingLog", QStringList());
    ASSERT_NE(person->getMultiProvsTaxMgr().getProvMgr(Province::ON, false), nullptr);

    t1->fld_420 = 7500.0;
    t1->fld_ws_43700.fld_ws437_other = 8000.0;
    person->_calculateStep5(false);

    QStringList calls;
    for (const QString &entry : recordingLog()) {
        if (entry.startsWith("CalcProv"))
            calls << entry;
    }
    EXPECT_EQ(calls,
        QStringList(
            {QStringLiteral("CalcProvTax_AfterExchData:9"), QStringLiteral("CalcProvCredit:9")}));
    EXPECT_NEAR(t1->fld_428.value, 9.0, 0.005); // the stand-in manager's provincial tax
    // line 43500: 7500 + 9 = 7509; line 48200: 8000 deducted + 100 provincial credit = 8100
    EXPECT_NEAR(t1->fld_435.value, 7509.0, 0.005);
    EXPECT_NEAR(t1->fld_482.value, 8100.0, 0.005);
    EXPECT_NEAR(t1->fld_484.value, 591.0, 0.005); // refund 8100 - 7509

    person->getMultiProvsTaxMgr().killAll();
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

} // namespace

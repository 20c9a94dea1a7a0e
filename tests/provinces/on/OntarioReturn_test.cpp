#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CSlipData_T4.h"
#include "CoupleClaimReturn.h"
#include "IndividualTaxData.h"
#include "ReturnValidationTexts.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

TaxData_T1New *t1Of(IndividualTaxData *person)
{
    return dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
}

// A single Ontario resident whose only income is a T4 of 20,000 (box 14).
IndividualTaxData *startLowIncomeEarner(CFamilyTaxData &family)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 20000.0);
    return filer;
}

// The real libprovon.so beside the program, loaded as the program loads it.
TEST(OntarioLibrary, loads_from_the_program_folder_and_answers_for_ontario)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    QString path;
    ASSERT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(Province::ON, path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libprovon.so"));
    ASSERT_TRUE(QFile::exists(path));

    DependantInfoStruct deps;
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &deps);
    CProvincialTaxManager *ontario = managers.getProvMgr(Province::ON, false);
    ASSERT_NE(ontario, nullptr);
    EXPECT_EQ(ontario->getProvince(), Province::ON);
    EXPECT_EQ(ontario->m_taxStairs.LevelCount(), 5);
    ontario->setDepInfo(&deps);
    EXPECT_EQ(ontario->m_taxStairs.LevelCount(), 5);
    EXPECT_EQ(ontario->FindRelatedForm1(Form::SCH2), Form::ON_S2);
    EXPECT_EQ(ontario->FindRelatedForm1(Form::ON479_A), Form::None);
    EXPECT_EQ(ontario->NewFormData(Form::T1, true), nullptr);

    CTaxData_Form *form = ontario->NewFormData(Form::ON428, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->formId(), Form::ON428);
    EXPECT_TRUE(ontario->FreeFormData(form, true));
    managers.killAll();
}

// A single Ontario resident with employment income of 60,000 and no other credits.
TEST(OntarioReturn, a_single_resident_gets_ontario_tax_and_keeps_it_through_a_reload)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
    setAmount(t4->data, "box_14", 60000.0);

    family.Calculate(-1, nullptr);

    TaxData_T1New *t1 = t1Of(filer);
    ASSERT_NE(t1, nullptr);
    ASSERT_NEAR(t1->fld_260.value, 60000.0, tiny);
    CTaxData_Form *on428 = filer->GetFormData(Form::ON428, false);
    ASSERT_NE(on428, nullptr);
    // line 8: 2,486.17 + (60,000 - 49,231) x 9.15 % (985.3635, entered as 985.36) = 3,471.53
    EXPECT_NEAR(amountOf(on428, "fld_tax_inc_tax"), 3471.53, tiny);
    // credits 11,865 x 5.05 % = 599.1825, entered as 599.18; no surtax, no reduction; health
    // premium 600
    EXPECT_NEAR(amountOf(on428, "fld_6150"), 599.18, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_SurTax_Total"), 0.0, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_reduction_claimed"), 0.0, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_ohp"), 600.0, tiny);
    // 3,471.53 - 599.18 + 600
    EXPECT_NEAR(amountOf(on428, "fld_ontax"), 3472.35, tiny);
    EXPECT_NEAR(t1->fld_428.value, 3472.35, tiny);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    CTaxData_Form *on428Again = again->GetFormData(Form::ON428, false);
    ASSERT_NE(on428Again, nullptr);
    EXPECT_NEAR(amountOf(on428Again, "fld_ontax"), 3472.35, tiny);
    reloaded.Calculate(-1, nullptr);
    EXPECT_NEAR(t1Of(again)->fld_428.value, 3472.35, tiny);
}

// A non-resident whose return holds only an Ontario side form: the library loads for that form,
// but with no ON428 no Ontario stage, line or amount code does anything.
TEST(OntarioReturn, a_non_resident_with_only_T1221_calculates_validates_and_reloads)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
    setAmount(t4->data, "box_14", 60000.0);
    // As a return file holding T1221 does: its record loads the Ontario library on demand.
    ASSERT_NE(filer->getMultiProvsTaxMgr().getProvMgr(Province::ON, false), nullptr);
    CTaxData_Form *t1221 = filer->GetFormData(Form::T1221, true);
    ASSERT_NE(t1221, nullptr);
    setAmount(t1221, "fld_exp_1", 500.0);
    EXPECT_EQ(filer->GetFormData(Form::ON428, false), nullptr);

    family.Calculate(-1, nullptr);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(t1Of(filer)->fld_428.value, 0.0);
    EXPECT_EQ(t1Of(filer)->fld_479.value, 0.0);

    std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
    CString name;
    EXPECT_GT(family.ValidateTaxReturn(2, records, name, false), 0);
    for (auto *record : records)
        delete record;

    CProvincialTaxManager *ontario = filer->getMultiProvsTaxMgr().getProvMgr(Province::ON, false);
    double amount = 5.0;
    EXPECT_FALSE(ontario->getProvAmountClaimed(5804, amount));
    EXPECT_EQ(amount, 0.0);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    CTaxData_Form *again
        = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1221, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(amountOf(again, "fld_exp_1"), 500.0);
}

// ON428 line 60969: of a couple the one with the higher net income claims the reduction for the
// dependent children, the filer where the two are equal. The coupled return's Cleo and Dan,
// born 2015 and 2019, are both dependent children: 2 x $506 = 1,012.
TEST(OntarioReturn, only_the_spouse_with_the_higher_net_income_claims_the_reduction_for_children)
{
    // Each keeps the basic reduction of $274.
    expectOneOfTheCoupleClaims(Province::ON,
        Form::ON428,
        ClaimGoesTo::HigherIncome,
        {{"fld_NumOfDepChildren", 2.0, 0.0},
            {"fld_DepChildren_Deduction", 1012.0, 0.0},
            {"fld_Temp64", 274.0 + 1012.0, 274.0}});
}

// ON428 line 62140 on 20,000 of employment income: line 8 20,000 x 5.05 % = 1,010; credits
// 599.18; 410.82 before the tax reduction, 2 x 274 = 548 - 410.82 = 137.18, leaves 273.64.
// ON428-A line 20: 5.05 % x 20,000 = 1,010, at most 875; 20,000 is below 32,500: 875, of which
// 273.64 is used and the Ontario tax is 0.
constexpr double ontarioTaxBeforeCredit = 273.64;
constexpr double lowIncomeCredit = 875.0;

// A new Ontario return works ON428-A without the person adding it.
TEST(OntarioReturn, a_new_return_claims_the_low_income_individuals_and_families_credit)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = startLowIncomeEarner(family);
    family.Calculate(-1, nullptr);
    CTaxData_Form *on428a = filer->GetFormData(Form::ON428_A, false);
    ASSERT_NE(on428a, nullptr);
    CTaxData_Form *on428 = filer->GetFormData(Form::ON428, false);
    EXPECT_NEAR(amountOf(on428a, "fld_Line20"), lowIncomeCredit, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_b4_62140"), ontarioTaxBeforeCredit, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_62140"), lowIncomeCredit, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_ontax"), 0.0, tiny);
    EXPECT_NEAR(t1Of(filer)->fld_428.value, 0.0, tiny);
    // The question stays unanswered, the credit stands and validation asks for the answer.
    const QStringList texts = returnValidationTexts(family);
    EXPECT_TRUE(texts.contains("Choose an option/answer for the question whether tax payer was "
                               "confined in prison on page 1."))
        << texts.join('\n').toStdString();
}

// A return stored without ON428-A reads and calculates without it; validation names the credit.
TEST(OntarioReturn, a_stored_return_without_on428a_is_told_of_the_credit_it_leaves)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = startLowIncomeEarner(family);
    filer->RemoveFormData(filer->GetFormData(Form::ON428_A, false), true);
    ASSERT_EQ(filer->GetFormData(Form::ON428_A, false), nullptr);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    reloaded.Calculate(-1, nullptr);
    EXPECT_EQ(again->GetFormData(Form::ON428_A, false), nullptr);
    CTaxData_Form *on428 = again->GetFormData(Form::ON428, false);
    EXPECT_NEAR(amountOf(on428, "fld_62140"), 0.0, tiny);
    EXPECT_NEAR(amountOf(on428, "fld_ontax"), ontarioTaxBeforeCredit, tiny);
    const QStringList texts = returnValidationTexts(reloaded);
    EXPECT_TRUE(texts.contains(
        "The Ontario low-income individuals and families tax credit of 875.00 is not claimed: "
        "add form ON428-A by menu 'Forms | Add a Tax Form ...'. It lowers your Ontario tax by "
        "273.64."))
        << texts.join('\n').toStdString();
}

// ON428-A is for a person resident in Ontario at the end of the year: a non-resident employed in
// Ontario is not given it and gets no credit from one added.
TEST(OntarioReturn, a_non_resident_employed_in_ontario_gets_no_low_income_credit)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    auto *t4 = dynamic_cast<CSlipData_T4 *>(filer->NewSlipData(Slip::T4, 0, 0)->data);
    ASSERT_NE(t4, nullptr);
    t4->box_14 = 20000.0;
    t4->box_prov = Province::ON;
    family.Calculate(-1, nullptr);
    ASSERT_NE(filer->GetFormData(Form::ON428, false), nullptr);
    EXPECT_EQ(filer->GetFormData(Form::ON428_A, false), nullptr);
    EXPECT_FALSE(returnValidationTexts(family).join('\n').contains("low-income individuals"));

    CTaxData_Form *on428a = filer->GetFormData(Form::ON428_A, true);
    ASSERT_NE(on428a, nullptr);
    family.Calculate(-1, nullptr);
    EXPECT_NEAR(amountOf(on428a, "fld_Line20"), 0.0, tiny);
    EXPECT_NEAR(amountOf(filer->GetFormData(Form::ON428, false), "fld_62140"), 0.0, tiny);
}

} // namespace

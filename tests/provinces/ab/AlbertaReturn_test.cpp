#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "IndividualTaxData.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

TaxData_T1New *t1Of(IndividualTaxData *person)
{
    return dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
}

// The real libprovab.so beside the program, loaded as the program loads it.
TEST(AlbertaLibrary, loads_from_the_program_folder_and_answers_for_alberta)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    QString path;
    ASSERT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(Province::AB, path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libprovab.so"));
    ASSERT_TRUE(QFile::exists(path));

    DependantInfoStruct deps;
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &deps);
    CProvincialTaxManager *alberta = managers.getProvMgr(Province::AB, false);
    ASSERT_NE(alberta, nullptr);
    EXPECT_EQ(alberta->getProvince(), Province::AB);
    EXPECT_EQ(alberta->m_taxStairs.LevelCount(), 5);
    EXPECT_EQ(alberta->FindRelatedForm1(Form::SCH11), Form::AB_S11);
    CTaxData_Form *form = alberta->NewFormData(Form::AB428, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->formId(), Form::AB428);
    EXPECT_TRUE(alberta->FreeFormData(form, true));
    managers.killAll();
}

// A single Alberta resident with employment income of 60,000 and no other credits.
TEST(AlbertaReturn, a_single_resident_gets_alberta_tax_and_keeps_it_through_a_reload)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::AB);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
    setAmount(t4->data, "box_14", 60000.0);

    family.Calculate(-1, nullptr);

    TaxData_T1New *t1 = t1Of(filer);
    ASSERT_NE(t1, nullptr);
    ASSERT_NEAR(t1->fld_260.value, 60000.0, tiny);
    CTaxData_Form *ab428 = filer->GetFormData(Form::AB428, false);
    ASSERT_NE(ab428, nullptr);
    // line 8: 60,000 x 10 %; basic personal amount 21,003 x 10 %
    EXPECT_NEAR(amountOf(ab428, "fld_tax_inc_tax"), 6000.0, tiny);
    EXPECT_NEAR(amountOf(ab428, "fld_6150"), 2100.3, tiny);
    EXPECT_NEAR(amountOf(ab428, "fld_ABTax"), 3899.7, tiny);
    EXPECT_NEAR(t1->fld_428.value, 3899.7, tiny);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    CTaxData_Form *ab428Again = again->GetFormData(Form::AB428, false);
    ASSERT_NE(ab428Again, nullptr);
    EXPECT_NEAR(amountOf(ab428Again, "fld_ABTax"), 3899.7, 0.01);
    reloaded.Calculate(-1, nullptr);
    EXPECT_NEAR(t1Of(again)->fld_428.value, 3899.7, tiny);
}

// A non-resident whose return holds only a Alberta side form: the library loads for that
// form, but with no AB428 no Alberta stage, line or amount code does anything.
TEST(AlbertaReturn, a_non_resident_with_only_a_side_form_calculates_validates_and_reloads)
{
    for (ENUMTYPE_FORM side : {Form::AB_S2, Form::AB_S11}) {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
        setAmount(t4->data, "box_14", 60000.0);
        // As a return file holding the form does: its record loads the library on demand.
        ASSERT_NE(filer->getMultiProvsTaxMgr().getProvMgr(Province::AB, false), nullptr);
        CTaxData_Form *form = filer->GetFormData(side, true);
        ASSERT_NE(form, nullptr) << side;
        const char *key = side == Form::AB_S2 ? "fld_3" : "fld_1";
        setAmount(form, key, 500.0);
        EXPECT_EQ(filer->GetFormData(Form::AB428, false), nullptr);

        family.Calculate(-1, nullptr);
        family.Calculate(-1, nullptr);
        EXPECT_EQ(t1Of(filer)->fld_428.value, 0.0) << side;
        EXPECT_EQ(t1Of(filer)->fld_479.value, 0.0) << side;

        std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
        CString name;
        family.ValidateTaxReturn(2, records, name, false);
        for (auto *record : records)
            delete record;

        CProvincialTaxManager *alberta
            = filer->getMultiProvsTaxMgr().getProvMgr(Province::AB, false);
        double amount = 5.0;
        EXPECT_FALSE(alberta->getProvAmountClaimed(5804, amount));
        EXPECT_EQ(amount, 0.0);

        CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
        ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
        CTaxData_Form *again
            = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(side, false);
        ASSERT_NE(again, nullptr) << side;
        EXPECT_EQ(amountOf(again, key), 500.0) << side;
        reloaded.Calculate(-1, nullptr);
    }
}

} // namespace

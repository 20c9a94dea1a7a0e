#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "IndividualTaxData.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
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

// The real libprovbc.so beside the program, loaded as the program loads it.
TEST(BritishColumbiaLibrary, loads_from_the_program_folder_and_answers_for_british_columbia)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    QString path;
    ASSERT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(Province::BC, path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libprovbc.so"));
    ASSERT_TRUE(QFile::exists(path));

    DependantInfoStruct deps;
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &deps);
    CProvincialTaxManager *bc = managers.getProvMgr(Province::BC, false);
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->getProvince(), Province::BC);
    EXPECT_EQ(bc->m_taxStairs.LevelCount(), 7);
    EXPECT_EQ(bc->FindRelatedForm1(Form::SCH11), Form::BC_S11);
    for (ENUMTYPE_FORM id : {Form::BC428, Form::BC479, Form::T1231, Form::T1356}) {
        CTaxData_Form *form = bc->NewFormData(id, true);
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        // The program shows every British Columbia form on its pages.
        std::list<BaseTaxPage *> pages;
        EXPECT_EQ(form->getUIPages(pages, nullptr), 1) << id;
        EXPECT_FALSE(pages.empty()) << id;
        for (BaseTaxPage *page : pages) {
            page->syncData();
            delete page;
        }
        EXPECT_TRUE(bc->FreeFormData(form, true));
    }
    managers.killAll();
}

// A single British Columbia resident with employment income of 60,000 and no other credits.
TEST(BritishColumbiaReturn,
    a_single_resident_gets_british_columbia_tax_and_keeps_it_through_a_reload)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::BC);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
    setAmount(t4->data, "box_14", 60000.0);

    family.Calculate(-1, nullptr);

    TaxData_T1New *t1 = t1Of(filer);
    ASSERT_NE(t1, nullptr);
    ASSERT_NEAR(t1->fld_260.value, 60000.0, tiny);
    ASSERT_NEAR(t1->fld_236.value, 60000.0, tiny);
    CTaxData_Form *bc428 = filer->GetFormData(Form::BC428, false);
    ASSERT_NE(bc428, nullptr);
    ASSERT_NE(filer->GetFormData(Form::BC479, false), nullptr);
    // line 8: 2,310.09 + (60,000 - 45,654) x 7.7 % = 3,414.732
    EXPECT_NEAR(amountOf(bc428, "fld_total_tax"), 3414.732, tiny);
    // basic personal amount 11,981 x 5.06 %
    EXPECT_NEAR(amountOf(bc428, "fld_6150"), 606.2386, tiny);
    // no reduction from a net income of 37,814 on
    EXPECT_EQ(amountOf(bc428, "fld_tax_reduction"), 0.0);
    EXPECT_NEAR(amountOf(bc428, "fld_bc_tax"), 2808.4934, tiny);
    EXPECT_NEAR(t1->fld_428.value, 2808.4934, tiny);

    // The British Columbia column of T2203 with the basic amount alone.
    TaxData_T2203 t2203;
    filer->getMultiProvsTaxMgr()
        .getProvMgr(Province::BC, false)
        ->UpdateT1KST2203(nullptr, &t2203, nullptr, nullptr);
    EXPECT_NEAR(t2203.fld_A_bc.value, 606.2386, tiny);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    CTaxData_Form *bc428Again = again->GetFormData(Form::BC428, false);
    ASSERT_NE(bc428Again, nullptr);
    EXPECT_NEAR(amountOf(bc428Again, "fld_bc_tax"), 2808.4934, 0.01);
    reloaded.Calculate(-1, nullptr);
    EXPECT_NEAR(t1Of(again)->fld_428.value, 2808.4934, tiny);
}

// A non-resident whose return holds only a British Columbia side form: the library loads for
// that form, but with no BC428 no British Columbia stage, line or amount code does anything.
TEST(BritishColumbiaReturn, a_non_resident_with_only_a_side_form_calculates_validates_and_reloads)
{
    for (ENUMTYPE_FORM side : {Form::T1231, Form::T1356}) {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
        setAmount(t4->data, "box_14", 60000.0);
        // As a return file holding the form does: its record loads the library on demand.
        ASSERT_NE(filer->getMultiProvsTaxMgr().getProvMgr(Province::BC, false), nullptr);
        CTaxData_Form *form = filer->GetFormData(side, true);
        ASSERT_NE(form, nullptr) << side;
        const char *key = side == Form::T1231 ? "fld_1" : "fld_ExpPartnership";
        setAmount(form, key, 10000.0);
        EXPECT_EQ(filer->GetFormData(Form::BC428, false), nullptr);

        family.Calculate(-1, nullptr);
        family.Calculate(-1, nullptr);
        EXPECT_EQ(t1Of(filer)->fld_428.value, 0.0) << side;
        EXPECT_EQ(t1Of(filer)->fld_479.value, 0.0) << side;

        std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
        CString name;
        family.ValidateTaxReturn(2, records, name, false);
        for (auto *record : records)
            delete record;

        CProvincialTaxManager *bc = filer->getMultiProvsTaxMgr().getProvMgr(Province::BC, false);
        double amount = 5.0;
        EXPECT_FALSE(bc->getProvAmountClaimed(5804, amount));
        EXPECT_EQ(amount, 0.0);

        CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
        ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
        CTaxData_Form *again
            = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(side, false);
        ASSERT_NE(again, nullptr) << side;
        EXPECT_EQ(amountOf(again, key), 10000.0) << side;
        reloaded.Calculate(-1, nullptr);
    }
}

} // namespace

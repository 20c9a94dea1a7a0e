#include "CFamilyTaxData.h"
#include "CFloatField.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"

#include <gtest/gtest.h>

#include <QDate>

#include <set>

namespace {

CFloatField *firstAmount(CTaxData_Form *form)
{
    for (CField *field : form->fields()) {
        if (auto *amount = dynamic_cast<CFloatField *>(field))
            return amount;
    }
    return nullptr;
}

class PriorYearImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        filer->NewData(14,
            "Ann",
            "Lee",
            "046454286",
            QDate(1980, 3, 14),
            5,
            "Bob",
            "Lee",
            "130692544",
            QDate(1979, 7, 2));
        for (ENUMTYPE_FORM id : {8, 30, 148})
            filer->NewFormDataItem(id, 0, true, 0, true);
        auto *statement = dynamic_cast<TaxData_T2125_New *>(
            filer->NewFormDataItem(125, 0, true, 0, true)->data);
        statement->fld_busi_sales = 8000; // an ordinary amount: reset unless kept
        firstAmount(filer->GetFormData(93, true))->value = -321.5;
        filer->NewSlipData(1, 0, 0);
        filer->NewNoteData(7);
    }

    std::set<int> uniqueIds()
    {
        std::set<int> ids;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : filer->getFormList())
            ids.insert(entry->uniqueId);
        return ids;
    }
    double businessSales()
    {
        auto *statement = dynamic_cast<TaxData_T2125_New *>(filer->GetFormData(125, false));
        return statement ? statement->fld_busi_sales.value : -1.0;
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = nullptr;
    STRUCT_IMPORT_LASTYEAR_PARAM options;
};

} // namespace

TEST_F(PriorYearImport, default_options_drop_listed_forms_and_slips_and_replace_rc381)
{
    const std::set<int> before = uniqueIds();
    const int next = filer->peekNextUniqueID();

    filer->Build2003DataTo2004(&options);

    EXPECT_EQ(filer->GetCountOfForm(8), 0);
    EXPECT_EQ(filer->GetCountOfForm(30), 0);
    EXPECT_EQ(filer->GetCountOfForm(148), 0);
    ASSERT_EQ(filer->GetCountOfForm(150), 1);
    STRUCT_FORMDATA_ITEM_2004 *schedule8 = filer->getFormList().back();
    EXPECT_EQ(schedule8->type, 150);
    EXPECT_GE(schedule8->uniqueId, next);
    EXPECT_EQ(before.count(schedule8->uniqueId), 0u);
    EXPECT_EQ(schedule8->sharedId, 0);
    EXPECT_TRUE(filer->getSlipList().empty());
    EXPECT_EQ(filer->getNoteList().size(), 1u);
    EXPECT_DOUBLE_EQ(businessSales(), 0.0); // rolled over without the old amounts
    CTaxData_Form *reference = filer->GetFormData(165, false);
    ASSERT_NE(dynamic_cast<TaxData_T1KSNew *>(reference), nullptr);
    EXPECT_DOUBLE_EQ(firstAmount(reference)->value, -321.5);
}

TEST_F(PriorYearImport, self_business_option_keeps_statement_amounts)
{
    options.includeSelfBusiness = 1;
    filer->Build2003DataTo2004(&options);
    EXPECT_DOUBLE_EQ(businessSales(), 8000);
}

TEST_F(PriorYearImport, keep_forms_keeps_slips_but_still_applies_the_drop_list)
{
    options.keepForms = 1;
    options.keepNotes = 0;
    filer->Build2003DataTo2004(&options);
    EXPECT_EQ(filer->getSlipList().size(), 1u);
    EXPECT_TRUE(filer->getNoteList().empty());
    EXPECT_EQ(filer->GetCountOfForm(8), 0);
    EXPECT_EQ(filer->GetCountOfForm(148), 0);
    EXPECT_EQ(filer->GetCountOfForm(150), 1);
}

TEST_F(PriorYearImport, moving_amount_is_carried_only_below_20000)
{
    const struct
    {
        double carried;
        double line219A;
    } cases[] = {{19999.99, 19999.99}, {20000, 0}, {19999.995, 0}, {0.005, 0}, {1500, 1500}};
    for (const auto &c : cases) {
        SetUp();
        filer->setCarriedMovingAmount(c.carried);
        filer->Build2003DataTo2004(&options);
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(1, false));
        ASSERT_NE(t1, nullptr);
        EXPECT_DOUBLE_EQ(t1->fld_219A.value, c.line219A) << c.carried;
    }
}

TEST_F(PriorYearImport, make_coupled_starts_the_spouse_from_the_filers_spouse_data)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(1, false));
    t1->fld_FirstNameOfSpouse = "Bob";
    t1->fld_LastNameOfSpouse = "Lee";
    t1->fld_SinNumOfSpouse = "130692544";
    options.makeCoupled = 1;
    family.Build2003DataTo2004(&options);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    EXPECT_TRUE(family.IsCoupledReturn());
    EXPECT_EQ(spouse->GetFirstName().toStdString(), "Bob");
    EXPECT_EQ(spouse->GetSIN().toStdString(), "130692544");
    EXPECT_EQ(spouse->GetSpouseFirstName().toStdString(), "Ann");
    EXPECT_EQ(filer->GetMaritalStatus(), 0);
    EXPECT_EQ(spouse->GetMaritalStatus(), 0);
}

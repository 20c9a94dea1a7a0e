// Splitting a coupled return: the chosen person stays as the filer of a single return.
#include "DlgDeCoupleReturn.h"

#include "CMultiProvsTaxMgr.h"
#include "SampleReturns.h"

#include <gtest/gtest.h>

class DlgDeCoupleReturnTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        buildCoupledReturn(family, 9);
        family.setCurIndv(CFamilyTaxData::SpouseIndex);
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
};

TEST_P(DlgDeCoupleReturnTest, accepting_keeps_one_person_as_the_filer)
{
    const bool keepSpouse = GetParam();
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    const CString keptSin = keepSpouse ? spouse->GetSIN() : filer->GetSIN();
    const size_t keptSlips = (keepSpouse ? spouse : filer)->getSlipList().size();

    DlgDeCoupleReturn dialog(&family);
    dialog.setKeepSpouse(keepSpouse);
    dialog.accept();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(family.IsCoupledReturn());
    EXPECT_EQ(family.getCurIndv(), CFamilyTaxData::FilerIndex);
    EXPECT_EQ(filer->GetSIN(), keptSin);
    EXPECT_EQ(filer->getSlipList().size(), keptSlips);
    EXPECT_FALSE(filer->isCoupledReturn());
    EXPECT_TRUE(spouse->getFormList().empty());
    EXPECT_TRUE(spouse->getSlipList().empty());
}

INSTANTIATE_TEST_SUITE_P(FilerOrSpouse, DlgDeCoupleReturnTest, ::testing::Bool());

TEST(DlgDeCoupleReturn, cancelling_changes_nothing)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    buildCoupledReturn(family, 9);
    DlgDeCoupleReturn dialog(&family);
    dialog.setKeepSpouse(true);
    dialog.reject();
    EXPECT_TRUE(family.IsCoupledReturn());
    EXPECT_EQ(family._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFirstName(), "Ann");
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

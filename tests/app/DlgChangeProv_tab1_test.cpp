// Changing the jurisdiction through the return window's one-page wizard.
#include "DlgChangeProv_tab1.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DialogShot.h"
#include "EnumTypes.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWizard>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString notChanged = QStringLiteral("Tax return province is not changed!");
const QString changed = QStringLiteral("Tax return file is changed to the new province, you need "
                                       "to save the file to confirm the changes.");

// Fills the wizard's page as a user would, then presses Finish.
struct ChooseProvince : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        auto &wizard = static_cast<QWizard &>(dialog);
        wizard.show();
        saveDialogShot(wizard, QStringLiteral("DlgChangeProv_tab1"));
        auto *combo = wizard.findChild<QComboBox *>(QStringLiteral("fld_NewTaxProv"));
        EXPECT_EQ(combo->currentIndex(), 0);
        for (int i = 0; i < combo->count(); ++i)
            offered.append(combo->itemText(i));
        // Nothing chosen: Finish stays on the page.
        wizard.button(QWizard::FinishButton)->click();
        EXPECT_TRUE(wizard.isVisible());
        combo->setCurrentIndex(
            combo->findText(QString::fromUtf8(Global_Provs_Info[province].name)));
        if (currentOnly)
            wizard.findChild<QRadioButton *>(QStringLiteral("fld_ChgBoth_1"))->click();
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    }
    int province = Province::PE;
    bool currentOnly = false;
    QStringList offered;
};

class ChangeProvince : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(*family, Province::ON);
        family->getSettings().m_nCurrentSide = 0;
        window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    }
    void TearDown() override
    {
        window.reset();
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }
    ENUMTYPE_PROVINCE provinceOf(int index)
    {
        return family->_getIndvTaxData(index)->getProvince();
    }

    CFamilyTaxData *family = nullptr;
    std::unique_ptr<Form_Return> window;
};

TEST_F(ChangeProvince, finishing_as_it_opens_changes_both_spouses)
{
    ChooseProvince user;
    window->taxReturnChangeProvince();
    EXPECT_EQ(provinceOf(CFamilyTaxData::FilerIndex), Province::PE);
    EXPECT_EQ(provinceOf(CFamilyTaxData::SpouseIndex), Province::PE);
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_EQ(user.calls.back().text, changed);
}

TEST_F(ChangeProvince, change_current_only_leaves_the_spouse)
{
    ChooseProvince user;
    user.currentOnly = true;
    family->setCurIndv(CFamilyTaxData::SpouseIndex);
    window->taxReturnChangeProvince();
    EXPECT_EQ(provinceOf(CFamilyTaxData::SpouseIndex), Province::PE);
    EXPECT_EQ(provinceOf(CFamilyTaxData::FilerIndex), Province::ON);
}

TEST_F(ChangeProvince, the_same_jurisdiction_changes_nothing)
{
    ChooseProvince user;
    user.currentOnly = true;
    window->taxReturnChangeProvince(); // the filer alone to PE
    user.calls.clear();
    user.currentOnly = false;
    window->taxReturnChangeProvince(); // PE again, "change both"
    ASSERT_EQ(user.calls.size(), 1);
    EXPECT_EQ(user.calls.front().text, notChanged);
    EXPECT_EQ(provinceOf(CFamilyTaxData::SpouseIndex), Province::ON);
}

TEST_F(ChangeProvince, a_return_goes_back_to_non_resident_and_shows_its_result_at_once)
{
    ChooseProvince user;
    user.province = Province::NonResident;
    auto *result = window->findChild<QLabel *>(QStringLiteral("lblResultLine1"));
    ASSERT_NE(result, nullptr);
    window->taxReturnChangeProvince();

    // Quebec returns are not prepared: the list does not offer one.
    EXPECT_TRUE(user.offered.contains(QString::fromUtf8(Global_Provs_Info[Province::ON].name)));
    EXPECT_FALSE(user.offered.contains(QString::fromUtf8(Global_Provs_Info[Province::QC].name)));
    EXPECT_EQ(provinceOf(CFamilyTaxData::FilerIndex), Province::NonResident);
    EXPECT_EQ(provinceOf(CFamilyTaxData::SpouseIndex), Province::NonResident);
    CString line1, line2, line3;
    family->getFamilyResult(line1, line2, line3);
    EXPECT_EQ(result->text(), line1.toQString());
    EXPECT_FALSE(result->text().isEmpty());
}

TEST_F(ChangeProvince, cancel_changes_nothing)
{
    RecordingMessageHandler cancels; // the wizard ends rejected
    window->taxReturnChangeProvince();
    EXPECT_EQ(provinceOf(CFamilyTaxData::FilerIndex), Province::ON);
    EXPECT_TRUE(cancels.calls.isEmpty());
}

} // namespace

// The provincial-manager loader of the print generators: the test return's loader serves the whole
// run and takes its forms back from the persons that free them.
#include "PrintGenProvManagers.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "IndividualTaxData.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

QStringList recordingLog()
{
    return qApp->property("recordingLog").toStringList();
}

// The stand-in libraries in TEST_PROVLIB_DIR: Ontario (9) and Prince Edward Island (10) record
// every manager they create and every form they take back.
class PrintGenProvManagersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        qApp->setProperty("recordingLog", QStringList());
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }
};

} // namespace

TEST_F(PrintGenProvManagersTest, repeated_test_returns_load_each_library_once_and_hand_forms_back)
{
    for (int run = 0; run < 3; ++run) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        family.CreateTestPrintFile();
        // Form 24 (ON428) comes only from Ontario's library.
        ASSERT_TRUE(family._getIndvTaxData(CFamilyTaxData::FilerIndex)->HasForm(24)) << run;
    }

    const QStringList log = recordingLog();
    EXPECT_EQ(log.count(QStringLiteral("created:9")), 1);
    EXPECT_EQ(log.count(QStringLiteral("created:10")), 1);
    // Every return gave Ontario's form back to the manager that made it, so the manager holds
    // nothing it could free a second time when the loader goes at exit.
    EXPECT_EQ(log.count(QStringLiteral("FreeFormData(24):9")), 3);
    EXPECT_FALSE(log.contains(QStringLiteral("deleted:9")));
    EXPECT_EQ(&PrintGenProvManagers::forRun(), &PrintGenProvManagers::forRun());
    EXPECT_EQ(PrintGenProvManagers::forRun().managerCount(), 2);
}

TEST_F(PrintGenProvManagersTest, a_form_no_run_manager_made_is_left_to_the_caller)
{
    EXPECT_FALSE(PrintGenProvManagers::releaseToRunLoader(nullptr));
    CTaxData_Form *federal = IndividualTaxData::AllocFedFormData(1);
    ASSERT_NE(federal, nullptr);
    // Before the loader exists, and after, a federal form is not taken.
    EXPECT_FALSE(PrintGenProvManagers::releaseToRunLoader(federal));
    PrintGenProvManagers::forRun();
    EXPECT_FALSE(PrintGenProvManagers::releaseToRunLoader(federal));
    delete federal;
}

// Coupling two single return files through the main window's one-page wizard.
#include "DlgCoupleReturn_tab1.h"

#include "CFamilyTaxData.h"
#include "DialogShot.h"
#include "FileDialogAnswer.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "StringLineEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The claimed text "first name, a blank, last name".
constexpr int FullNameCode = 17;

const QString missing
    = QStringLiteral("Please make sure both return files exist in the given file path");

// Types the two paths and presses Finish; a refused page ends the wizard cancelled.
struct ChooseFiles : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        auto &wizard = static_cast<QWizard &>(dialog);
        wizard.show();
        saveDialogShot(wizard, QStringLiteral("DlgCoupleReturn_tab1"));
        wizard.findChild<StringLineEdit *>(QStringLiteral("fld_Filename1"))->setText(first);
        wizard.findChild<StringLineEdit *>(QStringLiteral("fld_Filename2"))->setText(second);
        wizard.button(QWizard::FinishButton)->click();
        if (wizard.isVisible())
            wizard.reject();
        return wizard.result();
    }
    QString first, second;
};

// Picks both files through the Browse buttons: the first by a click, the second by Space.
struct BrowseFiles : ChooseFiles
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        auto &wizard = static_cast<QWizard &>(dialog);
        wizard.show();
        auto *browse1 = wizard.findChild<QPushButton *>(QStringLiteral("btnBtn1"));
        auto *browse2 = wizard.findChild<QPushButton *>(QStringLiteral("btnBtn2"));
        answerFileDialog(first);
        QTest::mouseClick(browse1, Qt::LeftButton);
        answerFileDialog(second);
        browse2->setFocus();
        QTest::keyClick(browse2, Qt::Key_Space);
        shown1 = wizard.findChild<StringLineEdit *>(QStringLiteral("fld_Filename1"))->text();
        shown2 = wizard.findChild<StringLineEdit *>(QStringLiteral("fld_Filename2"))->text();
        wizard.button(QWizard::FinishButton)->click();
        if (wizard.isVisible())
            wizard.reject();
        return wizard.result();
    }
    QString shown1, shown2;
};

class CoupleReturns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<MainWindow>(nullptr);
        save(path("ann.r23"), "Ann");
        save(path("bob.r23"), "Bob");
        QFile damaged(path("damaged.r23"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a return");
    }
    void save(const QString &file, const char *first, const char *password = nullptr)
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident, first);
        if (password)
            filer->setReturnPassword(password);
        ASSERT_EQ(family.saveToFile(CString(file)), 0);
    }
    static CString nameOf(CFamilyTaxData *family, int index)
    {
        CString name;
        family->_getIndvTaxData(index)->getFedStringClaimed(FullNameCode, name);
        return name;
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QString couple(const QString &first, const QString &second)
    {
        ChooseFiles user;
        user.first = first;
        user.second = second;
        window->on_actionCouple_Returns_2to1_triggered();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return user.calls.isEmpty() ? QString() : user.calls.back().text;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(CoupleReturns, two_single_files_open_as_one_coupled_return_without_a_file)
{
    EXPECT_EQ(couple(path("ann.r23"), path("bob.r23")), QString());
    ASSERT_EQ(window->getOpenReturnCount(), 1);
    Form_Return *shown = window->currentReturnWindow();
    CFamilyTaxData *family = shown->getFamilyData();
    EXPECT_TRUE(family->IsCoupledReturn());
    EXPECT_EQ(nameOf(family, CFamilyTaxData::FilerIndex), CString("Ann Lee"));
    EXPECT_EQ(nameOf(family, CFamilyTaxData::SpouseIndex), CString("Bob Lee"));
    EXPECT_FALSE(shown->hasFileToSave());
}

TEST_F(CoupleReturns, both_browse_buttons_pick_their_file_in_a_file_dialog)
{
    BrowseFiles user;
    user.first = path("ann.r23");
    user.second = path("bob.r23");
    window->on_actionCouple_Returns_2to1_triggered();
    EXPECT_EQ(QFileInfo(user.shown1), QFileInfo(user.first));
    EXPECT_EQ(QFileInfo(user.shown2), QFileInfo(user.second));
    ASSERT_EQ(window->getOpenReturnCount(), 1);
    EXPECT_TRUE(window->currentReturnWindow()->getFamilyData()->IsCoupledReturn());
}

TEST_F(CoupleReturns, missing_or_unreadable_files_open_nothing)
{
    const struct
    {
        const char *first, *second;
        QString message;
    } rows[] = {
        {"ann.r23", "", missing},
        {"nowhere.r23", "bob.r23", missing},
        {"ann.r23", ".", missing}, // a folder
        {"damaged.r23",
            "bob.r23",
            QStringLiteral("First return file cannot be read properly, Couple return failed.")},
        {"ann.r23",
            "damaged.r23",
            QStringLiteral("Second return file cannot be read properly, Couple return failed.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        const auto full = [this](const char *name) {
            return *name ? path(name) : QString();
        };
        EXPECT_EQ(couple(full(row.first), full(row.second)), row.message);
        EXPECT_EQ(window->getOpenReturnCount(), 0);
    }
}

// A Cancel at either file's password prompt ends the coupling with nothing more said, as an open
// does.
TEST_F(CoupleReturns, a_cancel_at_a_password_prompt_says_nothing_more)
{
    save(path("locked.r23"), "Cal", "Secret7");
    const struct
    {
        const char *first, *second;
    } rows[] = {{"locked.r23", "bob.r23"}, {"ann.r23", "locked.r23"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        ChooseFiles user;
        user.first = path(row.first);
        user.second = path(row.second);
        user.inputAccepted = false;
        window->on_actionCouple_Returns_2to1_triggered();
        QStringList said;
        for (const auto &call : user.calls)
            said << call.kind;
        // The password prompt, then no message.
        EXPECT_EQ(said, QStringList(QStringLiteral("input")));
        EXPECT_EQ(window->getOpenReturnCount(), 0);
    }
}

} // namespace

// Opening a return shared by two accounts of one group that another account's save cut: the
// restore from the whole copy beside it, as the return's own account does it.
#include "MainWindow.h"

#include "AnotherAccount.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "FileAccess.h"
#include "FileReplace.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "ReturnCompanions.h"
#include "SampleReturns.h"
#include "TabWndApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/stat.h>

namespace {

// A non-resident filer with a T4 of employment income for each amount.
CFamilyTaxData *returnWithT4s(int count)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, 14);
    for (int i = 0; i < count; ++i)
        setAmount(filer->NewSlipData(1, 0, 0)->data, "box_14", 1000.0 + i);
    family->Calculate(-1, nullptr);
    return family;
}

size_t slipsIn(const QString &file)
{
    int result = 0;
    std::unique_ptr<CFamilyTaxData> read(CFamilyTaxData::serializeFromFile(CString(file), result));
    return result == 0 ? read->_getIndvTaxData(CFamilyTaxData::FilerIndex)->getSlipList().size()
                       : size_t(0);
}

void killedInPlace(FileReplace::Stage stage)
{
    if (stage == FileReplace::Stage::InPlace)
        ::raise(SIGKILL);
}

} // namespace

// A's save of B's return (0660 in the group's 2770 folder), written in place, is killed halfway:
// B opens the cut return and takes the whole copy A's save kept. The return file, still B's with
// its group and mode, then holds the copy and B's edit; the cut file is kept aside and the copy
// goes. A, opening it after, is offered nothing and finds B's edit.
TEST(MainWindowAccounts, the_other_accounts_cut_save_is_restored_from_its_whole_copy_as_the_return)
{
    using namespace TestAccount;
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two accounts of one group needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const QString file = folder + QStringLiteral("/lee.r23");
    ASSERT_TRUE(QDir().mkpath(folder));
    own(folder, 0, Shared, 02770);
    std::unique_ptr<CFamilyTaxData> bs(returnWithT4s(40));
    ASSERT_EQ(bs->saveToFile(CString(file)), 0);
    own(file, B, Shared, 0660);
    Form_Return::appConfig().SaveBackup = 0;

    EXPECT_EQ(answerAsAccount(A,
                  APrivateGroup,
                  Shared,
                  [&] {
                      FileReplace::setWriteInterruption(killedInPlace);
                      QFileInfo info(file);
                      Form_Return window(&info, returnWithT4s(80), nullptr, nullptr, 1, 0, 10);
                      return window.saveReturnFile(true) == 0 ? 's' : 'n';
                  }),
        'k');
    {
        QFile cut(file);
        ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
        ASSERT_FALSE(CFamilyTaxData::readsBack(cut.readAll(), TabWndApp::s_appPurpose));
    }

    // Each account's window answers Yes; 'r' restored and saved with one slip more.
    const auto openAndAddASlip = [&](uid_t uid, gid_t gid, char done) {
        return answerAsAccount(uid, gid, Shared, [&] {
            RecordingMessageHandler handler;
            handler.questionAnswer = QMessageBox::Yes;
            MainWindow window(nullptr);
            QString path = file;
            window.openReturnFile(path);
            Form_Return *shown = window.currentReturnWindow();
            if (!shown || shown->isOpenedWithWarning())
                return 'n';
            window.findChild<QAction *>(QStringLiteral("actionAdd_T4_slip"))->trigger();
            window.findChild<QAction *>(QStringLiteral("actionSave_Return"))->trigger();
            bool asked = false;
            for (const auto &call : handler.calls)
                asked = asked || call.kind == QLatin1String("question");
            window.actionCloseReturn();
            return asked == (done == 'r') ? done : 't';
        });
    };
    EXPECT_EQ(openAndAddASlip(B, BPrivateGroup, 'r'), 'r');
    EXPECT_EQ(statusOf(file).st_uid, B);
    EXPECT_EQ(statusOf(file).st_gid, Shared);
    EXPECT_EQ(statusOf(file).st_mode & 07777, 0660u);
    // B's 40 T4s, which the copy held, and B's own.
    EXPECT_EQ(slipsIn(file), size_t(41));
    EXPECT_EQ(QDir(folder).entryList(
                  {QStringLiteral(".lee.r23.quillora-whole-*")}, QDir::Files | QDir::Hidden),
        QStringList());
    EXPECT_TRUE(QFileInfo(ReturnCompanions(file).damaged()).isFile());

    // A's window reads the return whole: nothing is asked.
    EXPECT_EQ(openAndAddASlip(A, APrivateGroup, 's'), 's');
    EXPECT_EQ(slipsIn(file), size_t(42));
    EXPECT_EQ(statusOf(file).st_uid, B);
}

// The return window's save of a return shared by two accounts of one group: the copies it makes
// and keeps beside the return, and what it says of them.
#include "Form_Return.h"

#include "AnotherAccount.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "FileAccess.h"
#include "FileReplace.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "ReturnCompanions.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "SharedFolderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>

namespace {

// A non-resident filer with one T4 of employment income.
CFamilyTaxData *singleReturn(double employment)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, 14);
    setAmount(filer->NewSlipData(1, 0, 0)->data, "box_14", employment);
    family->Calculate(-1, nullptr);
    return family;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool readableByB(const QString &file)
{
    using namespace TestAccount;
    return readableByAccount(B, BPrivateGroup, Shared, QFile::encodeName(file).constData());
}

class FormReturnAccounts : public SharedFolderTest
{
protected:
    void TearDown() override { Form_Return::appConfig().SaveBackup = 1; }

    // Account A's window on the return saves it once; its answer: 's' saved, 'n' not, 'k' killed,
    // 't' saved but told otherwise than told.
    char saveAsA(bool backups, void (*interrupt)(FileReplace::Stage), const QStringList &told)
    {
        using namespace TestAccount;
        return answerAsAccount(A, APrivateGroup, Shared, [&] {
            Form_Return::appConfig().SaveBackup = backups ? 1 : 0;
            FileReplace::setWriteInterruption(interrupt);
            RecordingMessageHandler handler;
            QFileInfo info(file);
            Form_Return window(&info, singleReturn(52000.0), nullptr, nullptr, 1, 0, 10);
            if (window.saveReturnFile(true) != 0)
                return 'n';
            QStringList texts;
            for (const auto &call : handler.calls)
                texts << call.text;
            return texts == told ? 's' : 't';
        });
    }

    QStringList wholeCopies() const
    {
        return QDir(folder).entryList(
            {QStringLiteral(".lee.r23.quillora-whole-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    const QString backup = ReturnCompanions(file).backup();
};

void killedInPlace(FileReplace::Stage stage)
{
    if (stage == FileReplace::Stage::InPlace)
        ::raise(SIGKILL);
}

} // namespace

// B's return in the group's 2770 folder, saved by A: each copy of it the save makes or keeps
// beside it is read by whoever may read the return (B opens it), with the return's group and bits
// at most; a backup of B's keeps its owner, or is said to be left when A may not write it.
TEST_F(
    FormReturnAccounts, each_copy_a_save_keeps_of_the_other_accounts_return_is_read_by_its_readers)
{
    using namespace TestAccount;
    std::unique_ptr<CFamilyTaxData> earlier(singleReturn(40000.0));
    const QByteArray old = saveToBytes(*earlier);
    enum class Copy { WholeCopy, NewBackup, BsBackup, BackupLeft };
    const QString refused = QStringLiteral(
        "The backup return file %1 was not replaced (Permission denied): it still holds an "
        "earlier save of the return. The return file is saved.");
    const struct
    {
        const char *name;
        bool backups;
        gid_t group;
        mode_t mode;
        // Whether the return's access list gives A its write, and its group nothing.
        bool accessListForA;
        // B's backup there before, of that mode; 0: none.
        mode_t bsBackup;
        mode_t folderMode;
        void (*interrupt)(FileReplace::Stage);
        Copy copy;
    } rows[] = {
        {"backups off, the save killed in place",
            false,
            Shared,
            0660,
            false,
            0,
            02770,
            killedInPlace,
            Copy::WholeCopy},
        {"backups off, the return shared by its access list only",
            false,
            BPrivateGroup,
            0600,
            true,
            0,
            02770,
            killedInPlace,
            Copy::WholeCopy},
        {"backups on", true, Shared, 0660, false, 0, 02770, nullptr, Copy::NewBackup},
        {"an existing backup of the other account",
            true,
            Shared,
            0660,
            false,
            0660,
            02770,
            nullptr,
            Copy::BsBackup},
        // No file can be added to it: the return and its backup are both written in place.
        {"the other account's backup in a folder that takes no new file",
            true,
            Shared,
            0660,
            false,
            0660,
            02750,
            nullptr,
            Copy::BsBackup},
        {"an existing backup of the other account this account may not write",
            true,
            Shared,
            0660,
            false,
            0640,
            02770,
            nullptr,
            Copy::BackupLeft},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        writtenFile(folder, "lee.r23", old);
        own(file, B, row.group, row.mode);
        if (row.accessListForA && !giveAccessList(file, accessListGivingReadWrite(A, 0)))
            GTEST_SKIP() << "the test folder's file system keeps no access lists";
        const QByteArray earlierBackup("an earlier save");
        if (row.bsBackup != 0) {
            writtenFile(folder, "lee_backup.r23", earlierBackup);
            own(backup, B, Shared, row.bsBackup);
        }
        const ino_t backupInode = statusOf(backup).st_ino;
        own(folder, 0, Shared, row.folderMode);

        const QStringList told = row.copy == Copy::BackupLeft
            ? QStringList(refused.arg(QDir::toNativeSeparators(backup)))
            : QStringList();
        EXPECT_EQ(saveAsA(row.backups, row.interrupt, told), row.interrupt ? 'k' : 's');
        EXPECT_EQ(statusOf(file).st_uid, B);
        EXPECT_NE(readAll(file), old);
        const QStringList whole = wholeCopies();
        QString copy;
        switch (row.copy) {
        case Copy::WholeCopy:
            ASSERT_EQ(whole.size(), 1);
            copy = folder + QLatin1Char('/') + whole.first();
            EXPECT_EQ(statusOf(copy).st_uid, A);
            break;
        case Copy::NewBackup:
            copy = backup;
            EXPECT_EQ(statusOf(copy).st_uid, A);
            break;
        case Copy::BsBackup:
            copy = backup;
            EXPECT_EQ(statusOf(copy).st_uid, B);
            EXPECT_EQ(statusOf(copy).st_ino, backupInode);
            break;
        case Copy::BackupLeft:
            EXPECT_EQ(readAll(backup), earlierBackup);
            break;
        }
        if (!copy.isEmpty()) {
            EXPECT_EQ(readAll(copy), old);
            EXPECT_TRUE(readableByB(copy));
            // Never wider than the return's.
            EXPECT_EQ(statusOf(copy).st_mode & 0777 & ~statusOf(file).st_mode, 0u);
            if (row.group == Shared) {
                EXPECT_EQ(statusOf(copy).st_gid, Shared);
            }
        }
        if (row.copy != Copy::WholeCopy) {
            EXPECT_EQ(whole, QStringList());
        }
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// What cut saves left beside the return may hold more than any later save of it (one of what
// could be read of the cut file): no save removes them, A's or B's, of a return read with a
// warning or whole.
TEST_F(FormReturnAccounts, a_save_leaves_the_whole_copies_cut_saves_left)
{
    using namespace TestAccount;
    ASSERT_TRUE(QDir().mkpath(folder));
    own(folder, 0, Shared, 02770);
    std::unique_ptr<CFamilyTaxData> earlier(singleReturn(40000.0));
    const QByteArray old = saveToBytes(*earlier);
    writtenFile(folder, "lee.r23", old);
    own(file, B, Shared, 0660);
    const struct
    {
        const char *name;
        uid_t owner;
        mode_t mode;
    } planted[] = {
        {".lee.r23.quillora-whole-Ab12Cd34Ef56", A, 0660},
        {".lee.r23.quillora-whole-x9Y8z7w6V5u4", A, 0640},
        {".lee.r23.quillora-whole-OtherAccount", B, 0660},
        {".lee_backup.r23.quillora-whole-Ab12Cd34Ef56", A, 0660},
        {"lee.r23.quillora-whole-Ab12Cd34Ef56", A, 0660},
    };
    for (const auto &copy : planted) {
        own(writtenFile(folder, copy.name, old), copy.owner, Shared, copy.mode);
    }
    const auto left = [this] {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    const QStringList all = left();

    // A window on the return read with a warning keeps them.
    EXPECT_EQ(answerAsAccount(A,
                  APrivateGroup,
                  Shared,
                  [&] {
                      Form_Return::appConfig().SaveBackup = 0;
                      RecordingMessageHandler handler;
                      QFileInfo info(file);
                      Form_Return window(&info, singleReturn(52000.0), nullptr, nullptr, 1, 0, 10);
                      window.setOpenedWithWarning(true);
                      return window.saveReturnFile(true) == 0 ? 's' : 'n';
                  }),
        's');
    QStringList expected = all;
    expected << QStringLiteral("lee_damaged.r23");
    expected.sort();
    EXPECT_EQ(left(), expected);

    EXPECT_EQ(saveAsA(false, nullptr, {}), 's');
    EXPECT_EQ(left(), expected);
}

namespace {

int fileSyncs = 0;

// Each write in place syncs the whole copy, then the file, then the file with its old bytes put
// back: the copy's sync alone is done.
int failingSyncsOfTheFileItself(FileReplace::Synced what)
{
    if (what != FileReplace::Synced::File)
        return 0;
    return ++fileSyncs % 3 == 1 ? 0 : EIO;
}

int failingSyncsOfTheFolder(FileReplace::Synced what)
{
    return what == FileReplace::Synced::Folder ? EIO : 0;
}

} // namespace

// A's saves of B's return, written in place, refused by a failed sync: each says the return file
// is unchanged and, where the try keeps a whole copy of it or the backup made first is one, names
// that copy.
TEST_F(FormReturnAccounts, a_refused_save_in_place_says_the_return_is_unchanged_and_names_its_copy)
{
    using namespace TestAccount;
    std::unique_ptr<CFamilyTaxData> earlier(singleReturn(40000.0));
    const QByteArray old = saveToBytes(*earlier);
    const struct
    {
        const char *name;
        int (*fault)(FileReplace::Synced what);
        const char *left;
        int copies;
        bool withBackup = false;
    } rows[] = {
        {"the file's own sync",
            failingSyncsOfTheFileItself,
            "Input/output error. The return file %1 reads as it did, but that may not be on the "
            "disk yet: a whole copy of it as it was is kept as %3.",
            3},
        {"the folder's sync before the write in place",
            failingSyncsOfTheFolder,
            "The folder %2 was not synced to the disk: Input/output error. The return file %1 "
            "is unchanged.",
            0},
        // The backup's own sync is done.
        {"the file's own sync, after the backup",
            failingSyncsOfTheFileItself,
            "Input/output error. The return file %1 reads as it did, but that may not be on the "
            "disk yet: a whole copy of it as it was is kept as %4.",
            0,
            true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        own(folder, 0, Shared, 02770);
        writtenFile(folder, "lee.r23", old);
        own(file, B, Shared, 0660);
        EXPECT_EQ(answerAsAccount(A,
                      APrivateGroup,
                      Shared,
                      [&] {
                          Form_Return::appConfig().SaveBackup = row.withBackup ? 1 : 0;
                          fileSyncs = 0;
                          FileReplace::setSyncFault(row.fault);
                          RecordingMessageHandler handler;
                          QFileInfo info(file);
                          Form_Return window(
                              &info, singleReturn(52000.0), nullptr, nullptr, 1, 0, 10);
                          QStringList seen;
                          for (int attempt = 0; attempt < 3; ++attempt) {
                              const int result = window.saveReturnFile(true);
                              QStringList added = wholeCopies();
                              for (const QString &copy : seen)
                                  added.removeOne(copy);
                              seen = wholeCopies();
                              const QString kept = added.isEmpty()
                                  ? QString()
                                  : folder + QLatin1Char('/') + added.first();
                              const QString text
                                  = QStringLiteral("Save return file failed, error = -1.\n")
                                  + QString::fromLatin1(row.left)
                                        .replace(QLatin1String("%1"), file)
                                        .replace(QLatin1String("%2"), folder)
                                        .replace(QLatin1String("%3"), kept)
                                        .replace(QLatin1String("%4"), backup);
                              if (result != CFamilyTaxData::FileDamaged
                                  || added.size() != (row.copies == 0 ? 0 : 1)
                                  || window.saveFailureText(result) != text)
                                  return 'n';
                          }
                          return 's';
                      }),
            's');
        EXPECT_EQ(readAll(file), old);
        const QStringList whole = wholeCopies();
        EXPECT_EQ(whole.size(), row.copies);
        for (const QString &copy : whole) {
            EXPECT_EQ(readAll(folder + QLatin1Char('/') + copy), old);
        }
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// A save is done once its rename returns: a folder that then fails its sync is said to leave the
// save open to a power cut, and the window takes the file as saved.
TEST_F(FormReturnAccounts, a_folder_not_synced_after_the_rename_is_told_and_the_save_counts)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    Form_Return::appConfig().SaveBackup = 0;
    QFileInfo info(file);
    Form_Return window(&info, singleReturn(52000.0), nullptr, nullptr, 1, 0, 10);
    RecordingMessageHandler handler;
    FileReplace::setSyncFault(
        [](FileReplace::Synced what) { return what == FileReplace::Synced::Folder ? EIO : 0; });
    const int result = window.saveReturnFile(true);
    FileReplace::setSyncFault(nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(window.isChanged());
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls[0].text,
        QStringLiteral("The return file %1 is saved, but the save may not survive a power cut: "
                       "the folder %2 could not be synced to the disk (Input/output error).")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(folder)));

    // The window knows the file as it wrote it: the next save asks nothing.
    handler.calls.clear();
    EXPECT_EQ(window.saveReturnFile(true), 0);
    EXPECT_TRUE(handler.calls.isEmpty());
}

// The return file: round trip, version gates, password, damaged and partial files, safe saving.
#include "CFamilyTaxData.h"
#include "Clock.h"

#include "AnotherAccount.h"
#include "CIntField.h"
#include "CMultiProvsTaxMgr.h"
#include "CReservedArea.h"
#include "FileAccess.h"
#include "FileReplace.h"
#include "FormRecordEnd.h"
#include "HandLaidReturnFile.h"
#include "RecordingMessageHandler.h"
#include "ReturnPassword.h"
#include "SampleReturns.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_TaxNote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

std::vector<ENUMTYPE_FORM> formTypes(IndividualTaxData *person)
{
    std::vector<ENUMTYPE_FORM> types;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person->getFormList())
        types.push_back(entry->type);
    return types;
}

int countOf(const std::vector<ENUMTYPE_FORM> &types, ENUMTYPE_FORM id)
{
    return int(std::count(types.begin(), types.end(), id));
}

// Who may reach a file, as the file system keeps it.
struct FileOwnership
{
    uid_t owner = 0;
    gid_t group = 0;
    int mode = -1;
    ino_t inode = 0;
    QByteArray accessList;
};

constexpr char kAccessListName[] = "system.posix_acl_access";

FileOwnership ownershipOf(const QString &path)
{
    FileOwnership found;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0)
        return found;
    found = {info.st_uid, info.st_gid, int(info.st_mode & 07777), info.st_ino, QByteArray()};
    char list[256];
    const ssize_t size = ::lgetxattr(name.constData(), kAccessListName, list, sizeof list);
    if (size > 0)
        found.accessList = QByteArray(list, int(size));
    return found;
}

} // namespace

class CFamilyTaxDataFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(CFamilyTaxDataFile, a_coupled_return_reads_back_equal_and_saves_byte_identical)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::ON);
    ASSERT_TRUE(family.IsCoupledReturn());
    ASSERT_EQ(family.saveToFile(path("first.r23")), 0);

    int result = -99;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("first.r23"), result));
    ASSERT_TRUE(read);
    ASSERT_EQ(result, 0);
    EXPECT_FALSE(*read != family);
    EXPECT_TRUE(read->IsCoupledReturn());

    IndividualTaxData *filer = read->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = read->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    EXPECT_EQ(filer->getProvince(), Province::ON);
    EXPECT_EQ(filer->GetCountOfSlip(1), 2);
    EXPECT_EQ(filer->GetCountOfForm(35), 2);
    // Ontario's Schedule 2 is a provincial form: the Ontario manager made it again.
    EXPECT_TRUE(filer->HasForm(26));
    EXPECT_EQ(spouse->GetCountOfSlip(8), 1);
    EXPECT_NEAR(amountOf(spouse->getSlipList().front()->data, "box_14"), 48000, 0.001);
    EXPECT_TRUE(filer->isCoupledReturn());
    EXPECT_TRUE(filer->GetFormData(1, false)->isCoupledReturn());
    EXPECT_EQ(read->getDepInfo().GetSize(), 12);
    EXPECT_EQ(read->getDepInfo().GetAt(1)->firstName(), CString("Dan"));
    EXPECT_EQ(read->getSettings().m_nFilerItem, 100);
    EXPECT_EQ(filer->getNoteList().front()->noteId, 7);
    EXPECT_EQ(filer->peekNextUniqueID(), family.getCurIndvTaxData()->peekNextUniqueID());

    ASSERT_EQ(read->saveToFile(path("second.r23")), 0);
    EXPECT_EQ(readFile(path("second.r23")), readFile(path("first.r23")));
}

TEST_F(CFamilyTaxDataFile, the_file_begins_with_the_filer_record_and_ends_with_the_settings)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    family.getSettings().m_nSpouseItem = 77;
    int result = -99;
    const QByteArray bytes = saveToBytes(family, &result);
    ASSERT_EQ(result, 0);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, false);
    qint32 version = 0, year = 0;
    ar >> version >> year;
    EXPECT_EQ(version, 66092);
    EXPECT_EQ(year, 2023);
    // extra marker 1, 1, then settings version 1 and the five values
    // A stream reads on from where the device is when it is made.
    buffer.seek(bytes.size() - 8 * 4);
    MyDataStream tailStream(&buffer, false);
    qint32 tail[8] = {};
    for (qint32 &v : tail)
        tailStream >> v;
    EXPECT_EQ(tail[0], 1);
    EXPECT_EQ(tail[1], 1);
    EXPECT_EQ(tail[2], 1);
    EXPECT_EQ(tail[7], 77);
}

TEST_F(CFamilyTaxDataFile, the_tax_result_form_is_the_first_form_record_after_a_save)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    // Move 93 to the back, as an older file might have it.
    std::vector<ENUMTYPE_FORM> before = formTypes(filer);
    ASSERT_GT(countOf(before, 93), 0);
    STRUCT_FORMDATA_ITEM_2004 *t1ks = filer->GetFormDataItem(93, false);
    filer->RemoveFormData(t1ks->data, true);
    filer->GetFormData(93, true);
    ASSERT_NE(formTypes(filer).front(), 93);

    ASSERT_EQ(family.saveToFile(path("order.r23")), 0);
    EXPECT_EQ(formTypes(filer).front(), 93);
    int result = -99;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("order.r23"), result));
    ASSERT_EQ(result, 0);
    EXPECT_EQ(formTypes(read->getCurIndvTaxData()).front(), 93);
}

// The version gates of the person record.
TEST_F(CFamilyTaxDataFile, versions_from_65536_to_66092_are_read_and_others_refused)
{
    const char *const noVersion
        = "The file being opened does not begin as a return file of any version of Quillora "
          "does, so nothing of it is opened. It may be damaged or another kind of file.";
    const struct
    {
        unsigned version;
        int result;
        const char *message; // null: no message
    } rows[] = {
        {65536, 0, nullptr},
        {66080, 0, nullptr},
        {66081, 0, nullptr},
        {66082, 0, nullptr},
        {66083, 0, nullptr},
        {66084, 0, nullptr},
        {66085, 0, nullptr},
        {66086, 0, nullptr},
        {66087, 0, nullptr},
        {66088, 0, nullptr},
        {66089, 0, nullptr},
        {66090, 0, nullptr},
        {66091, 0, nullptr},
        {66092, 0, nullptr},
        // No version at all, earlier or later: nothing is read, after one message.
        {65535, CFamilyTaxData::FileUnknownVersion, noVersion},
        {131072, CFamilyTaxData::FileUnknownVersion, noVersion},
        {0, CFamilyTaxData::FileUnknownVersion, noVersion},
        {0xFFFFFFFF, CFamilyTaxData::FileUnknownVersion, noVersion},
        {66093,
            CFamilyTaxData::FileLaterVersion,
            "The tax return file is prepared by a much later version of Quillora. Please use the "
            "right version of Quillora to open the tax return file."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version);
        TaxData_T1MNew moving;
        const QByteArray bytes = fileOf(row.version, {{102, 120, 0, &moving}});
        RecordingMessageHandler handler;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(family, bytes), row.result);
        if (row.message) {
            ASSERT_EQ(handler.calls.size(), 1);
            EXPECT_EQ(handler.calls[0].title, QStringLiteral("Quillora 2023"));
            EXPECT_EQ(handler.calls[0].text, QString::fromUtf8(row.message));
        } else {
            EXPECT_TRUE(handler.calls.isEmpty());
            EXPECT_EQ(family.getCurIndvTaxData()->getVersion(), row.version);
            EXPECT_TRUE(family.HasForm(102));
        }
    }
}

TEST_F(CFamilyTaxDataFile, records_up_to_65855_give_forms_new_ids_and_later_ones_keep_theirs)
{
    for (unsigned v : {65855u, 65856u}) {
        SCOPED_TRACE(v);
        TaxData_T1MNew moving;
        TaxData_T2209_2036 a, b;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(family,
                      fileOf(v, {{102, 150, 0, &moving}, {35, 151, 9, &a}, {35, 152, 0, &b}})),
            0);
        std::vector<int> ids;
        std::vector<int> shared;
        // The forms the T1 calls for come after the records.
        for (auto *entry : family.getCurIndvTaxData()->getFormList()) {
            if (entry->type != 102 && entry->type != 35)
                continue;
            ids.push_back(entry->uniqueId);
            shared.push_back(entry->sharedId);
        }
        if (v == 65855) {
            // the counter read from the record (300) numbers them in record order
            EXPECT_EQ(ids, (std::vector<int> {300, 301, 302}));
            EXPECT_EQ(shared, (std::vector<int> {0, 0, 0}));
        } else {
            EXPECT_EQ(ids, (std::vector<int> {150, 151, 152}));
            EXPECT_EQ(shared, (std::vector<int> {0, 9, 0}));
        }
    }
}

TEST_F(CFamilyTaxDataFile,
    old_form_8_is_read_and_discarded_but_live_forms_100_114_115_120_134_are_kept)
{
    TaxData_Sch8 sch8;
    CTaxData_Form retired(141);
    TaxData_Sch7 sch7;
    ASSERT_TRUE(setAmount(&sch7, "fld_245", 75));
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    ASSERT_EQ(loadFromBytes(family,
                  fileOf(66080, {{8, 101, 0, &sch8}, {141, 102, 0, &retired}, {7, 103, 0, &sch7}})),
        0);
    IndividualTaxData &person = *family.getCurIndvTaxData();
    const std::vector<ENUMTYPE_FORM> types = formTypes(&person);
    EXPECT_EQ(countOf(types, 8), 0);
    EXPECT_EQ(countOf(types, 141), 0);
    EXPECT_EQ(countOf(types, 7), 1);
    EXPECT_NEAR(amountOf(person.GetFormData(7, false), "fld_245"), 75, 0.001);

    // T79, T4164, T1284, T1005 and T1317 are provincial forms of this edition: their records are
    // read by their jurisdiction's manager, never thrown away. A record their class cannot read
    // fails the file rather than being dropped.
    for (ENUMTYPE_FORM live : {Form::T79, Form::T4164, Form::T1284, Form::T1005, Form::T1317}) {
        SCOPED_TRACE(live);
        EXPECT_FALSE(person.isDataTypeSerializationSkipped(live));
        CTaxData_Form form(live);
        RecordingMessageHandler quiet;
        CFamilyTaxData other(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(
            loadFromBytes(other, fileOf(66080, {{7, 103, 0, &sch7}, {live, 104, 0, &form}})), -1);
    }
    for (ENUMTYPE_FORM skipped :
        {Form::SCH8, Form::RETIRED_141, Form::RETIRED_19, Form::RETIRED_22, Form::RETIRED_33})
        EXPECT_TRUE(person.isDataTypeSerializationSkipped(skipped)) << skipped;
}

TEST_F(CFamilyTaxDataFile, a_second_record_of_a_single_form_overwrites_the_first_and_keeps_its_ids)
{
    TaxData_Sch7 first, second;
    ASSERT_TRUE(setAmount(&first, "fld_245", 100));
    ASSERT_TRUE(setAmount(&second, "fld_245", 250));
    TaxData_T1KSNew ks1, ks2;
    ks1.fld_ws_savePassword = "";
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    ASSERT_EQ(loadFromBytes(family,
                  fileOf(66080,
                      {{93, 110, 0, &ks1},
                          {7, 111, 0, &first},
                          {7, 112, 0, &second},
                          {93, 113, 0, &ks2}})),
        0);
    IndividualTaxData *person = family.getCurIndvTaxData();
    EXPECT_EQ(person->GetCountOfForm(7), 1);
    EXPECT_EQ(person->GetFormID(person->GetFormData(7, false)), 111);
    EXPECT_NEAR(amountOf(person->GetFormData(7, false), "fld_245"), 250, 0.001);
    // Only the first tax result record is kept.
    EXPECT_EQ(person->GetCountOfForm(93), 1);
    EXPECT_EQ(person->GetFormID(person->GetFormData(93, false)), 110);
}

// Without a window the prompt cannot ask again: a wrong password is said, a cancel is not.
TEST_F(CFamilyTaxDataFile, a_protected_file_asks_for_its_password)
{
    const QString stored = ReturnPassword::hash(QStringLiteral("Secret7"));
    const QString wrong
        = QStringLiteral("The password is wrong, so the return file was not opened.");
    const struct
    {
        unsigned version;
        bool accept;
        const char *typed;
        int result;
        bool asked;
        QString said;
    } rows[] = {
        {66080, false, "", 112, true, {}}, // cancelled
        {66080, true, "wrong", 112, true, wrong},
        {66080, true, "sECRET7", 0, true, {}}, // letter case does not matter
        {66034, true, "Secret7", 0, true, {}},
        {66033, true, "", 0, false, {}}, // older records kept no password
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version);
        SCOPED_TRACE(row.typed);
        TaxData_T1MNew moving;
        const QByteArray bytes = fileOf(row.version, {{102, 120, 0, &moving}}, stored);
        RecordingMessageHandler handler;
        handler.inputAccepted = row.accept;
        handler.inputText = QString::fromUtf8(row.typed);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(family, bytes), row.result);
        ASSERT_EQ(handler.calls.size(), (row.asked ? 1 : 0) + (row.said.isEmpty() ? 0 : 1));
        if (row.asked) {
            EXPECT_EQ(handler.calls[0].kind, QStringLiteral("input"));
            EXPECT_EQ(handler.calls[0].title, QStringLiteral("Enter password to open file"));
            EXPECT_EQ(handler.calls[0].text,
                QStringLiteral("Please enter the password for this return file\n"
                               "This return file is protected by a password\n\n"
                               "Press 'Cancel' button to cancel"));
        }
        if (!row.said.isEmpty()) {
            EXPECT_EQ(handler.calls[1].kind, QStringLiteral("information"));
            EXPECT_EQ(handler.calls[1].text, row.said);
        }
    }
}

TEST_F(CFamilyTaxDataFile, the_password_is_kept_only_as_a_salted_hash)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    filer->setReturnPassword("Open Sesame");
    EXPECT_TRUE(ReturnPassword::isHashed(filer->getReturnPassword().toQString()));
    ASSERT_EQ(family.saveToFile(path("locked.r23")), 0);
    EXPECT_FALSE(readFile(path("locked.r23")).contains("Open Sesame"));
    EXPECT_FALSE(readFile(path("locked.r23")).contains("open sesame"));

    RecordingMessageHandler handler;
    handler.inputText = QStringLiteral("OPEN SESAME");
    int result = -99;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("locked.r23"), result));
    EXPECT_EQ(result, 0);
}

TEST_F(CFamilyTaxDataFile, a_damaged_password_record_opens_nothing_and_points_to_the_backup)
{
    const QString damaged = ReturnPassword::hash(QStringLiteral("Secret7")).chopped(6);
    ASSERT_TRUE(ReturnPassword::isDamaged(damaged));
    TaxData_T1MNew moving;
    const QByteArray bytes = fileOf(66080, {{102, 120, 0, &moving}}, damaged);
    RecordingMessageHandler handler;
    // Typing the damaged text itself is no way in either.
    handler.inputText = damaged;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(family, bytes), CFamilyTaxData::FilePasswordDamaged);
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls[0].kind, QStringLiteral("information"));
    EXPECT_EQ(handler.calls[0].text,
        QStringLiteral("The password record of this return file is damaged, so the return cannot "
                       "be opened. The backup copy of the return file may hold a sound one."));
}

TEST_F(CFamilyTaxDataFile, a_damaged_password_record_survives_calculation_and_is_never_saved)
{
    const QString damaged = ReturnPassword::hash(QStringLiteral("Secret7")).chopped(6);
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    filer->setReturnPassword(damaged);
    auto *t1ks = dynamic_cast<TaxData_T1KSNew *>(filer->GetFormData(93, true));
    ASSERT_NE(t1ks, nullptr);
    t1ks->fld_ws_savePassword = damaged;
    family.Calculate(-1, nullptr);
    EXPECT_EQ(filer->getReturnPassword().toQString(), damaged);

    // Written, it would lock the return for good.
    writeFile(path("ann.r23"), QByteArray("earlier save"));
    QString why;
    EXPECT_EQ(family.saveToFile(path("ann.r23"), Purpose::Netfile, &why), -1);
    EXPECT_EQ(readFile(path("ann.r23")), QByteArray("earlier save"));
    EXPECT_EQ(why,
        QStringLiteral("The return was not saved: its password is damaged. Enter the return "
                       "password again on the Tax Result page."));
}

namespace {

// One base64 letter of the stored hash changed: the text still parses, but verifies nothing.
QString withFlippedKey(const QString &stored)
{
    QString flipped = stored;
    const int at = flipped.size() - 5;
    flipped[at] = flipped[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return flipped;
}

} // namespace

TEST_F(CFamilyTaxDataFile, a_tax_result_copy_of_the_password_that_is_not_the_records_opens_nothing)
{
    const QString stored = ReturnPassword::hash(QStringLiteral("Secret7"));
    QString badTag = stored;
    badTag[6] = QLatin1Char('_'); // "pbkdf2_sha256$..."
    const struct
    {
        const char *name;
        QString record;
        QString copy;
        int result;
    } rows[] = {
        {"same hash", stored, stored, 0},
        {"no password at all", QString(), QString(), 0},
        {"copy cut short", stored, stored.chopped(6), 113},
        {"copy with a changed letter", stored, withFlippedKey(stored), 113},
        {"copy of another password", stored, ReturnPassword::hash(QStringLiteral("Other1")), 113},
        {"copy with a damaged tag", stored, badTag, 113},
        {"copy missing", stored, QString(), 113},
        {"damaged copy of a file without password", QString(), stored.chopped(6), 113},
        // An older edition kept both readable; the copy is hashed as it is read.
        {"older readable copies of one password", "Secret7", "SECRET7", 0},
        {"older readable copies of two passwords", "Secret7", "Other1", 113},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TaxData_T1KSNew result;
        result.fld_ws_savePassword = CString(row.copy);
        TaxData_T1MNew moving;
        RecordingMessageHandler handler;
        handler.inputText = QStringLiteral("Secret7");
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(family,
                      fileOf(66080, {{93, 110, 0, &result}, {102, 120, 0, &moving}}, row.record)),
            row.result);
        if (row.result == CFamilyTaxData::FilePasswordDamaged) {
            // Refused before the password is asked for.
            ASSERT_EQ(handler.calls.size(), 1);
            EXPECT_EQ(handler.calls[0].kind, QStringLiteral("information"));
        }
    }
}

TEST_F(CFamilyTaxDataFile, an_older_files_readable_password_is_saved_as_one_hash_in_both_copies)
{
    TaxData_T1KSNew result;
    result.fld_ws_savePassword = "Secret7";
    TaxData_T1MNew moving;
    RecordingMessageHandler handler;
    handler.inputText = QStringLiteral("secret7");
    CFamilyTaxData older(MultiProvsTaxMgrMode_File);
    ASSERT_EQ(loadFromBytes(
                  older, fileOf(66080, {{93, 110, 0, &result}, {102, 120, 0, &moving}}, "Secret7")),
        0);
    older.getCurIndvTaxData()->setProvince(Province::NonResident);
    ASSERT_EQ(older.saveToFile(path("ann.r23")), 0);
    EXPECT_FALSE(readFile(path("ann.r23")).contains("Secret7"));

    int read = -99;
    std::unique_ptr<CFamilyTaxData> again(CFamilyTaxData::serializeFromFile(path("ann.r23"), read));
    EXPECT_EQ(read, 0);
}

TEST_F(CFamilyTaxDataFile, a_damaged_tax_result_copy_never_becomes_the_password)
{
    for (const bool damagedTag : {false, true}) {
        SCOPED_TRACE(damagedTag);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family.getCurIndvTaxData();
        fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
        filer->setReturnPassword("Secret7");
        const QString stored = filer->getReturnPassword().toQString();
        auto *t1ks = dynamic_cast<TaxData_T1KSNew *>(filer->GetFormData(93, true));
        ASSERT_NE(t1ks, nullptr);
        QString copy = withFlippedKey(stored);
        if (damagedTag)
            copy[6] = QLatin1Char('_');
        t1ks->fld_ws_savePassword = CString(copy);

        family.Calculate(-1, nullptr);
        EXPECT_EQ(filer->getReturnPassword().toQString(), stored);
        EXPECT_EQ(t1ks->fld_ws_savePassword.value.toQString(), stored);
        ASSERT_EQ(family.saveToFile(path("ann.r23")), 0);
        ASSERT_EQ(family.saveToFile(path("ann.r23")), 0);

        RecordingMessageHandler handler;
        handler.inputText = QStringLiteral("secret7");
        int result = -99;
        std::unique_ptr<CFamilyTaxData> read(
            CFamilyTaxData::serializeFromFile(path("ann.r23"), result));
        EXPECT_EQ(result, 0);
    }
}

TEST_F(CFamilyTaxDataFile, a_save_writes_the_persons_password_in_both_copies)
{
    // A password typed on the tax result page becomes the password at the next calculation; a
    // save before it keeps the file openable with the password it had.
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    filer->setReturnPassword("Secret7");
    auto *t1ks = dynamic_cast<TaxData_T1KSNew *>(filer->GetFormData(93, true));
    ASSERT_NE(t1ks, nullptr);
    t1ks->fld_ws_savePassword = "NewOne8";
    ASSERT_EQ(family.saveToFile(path("ann.r23")), 0);
    EXPECT_FALSE(readFile(path("ann.r23")).contains("NewOne8"));

    const struct
    {
        const char *typed;
        int result;
    } rows[] = {{"secret7", 0}, {"NewOne8", CFamilyTaxData::FileWrongPassword}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        RecordingMessageHandler handler;
        handler.inputText = QString::fromUtf8(row.typed);
        int result = -99;
        std::unique_ptr<CFamilyTaxData> read(
            CFamilyTaxData::serializeFromFile(path("ann.r23"), result));
        EXPECT_EQ(result, row.result);
    }
}

TEST_F(CFamilyTaxDataFile, what_the_reader_would_refuse_is_never_saved_and_the_reason_is_given)
{
    const auto slips = [](size_t count) {
        return [count](IndividualTaxData &filer) {
            while (filer.getSlipList().size() < count)
                filer.NewSlipData(1, 0, 0);
        };
    };
    const auto phone = [](int bytes) {
        return [bytes](IndividualTaxData &filer) {
            auto *t1 = dynamic_cast<TaxData_T1New *>(filer.GetFormData(Form::T1, false));
            t1->fld_Phone = CString(QString(bytes, QLatin1Char('7')));
        };
    };
    const struct
    {
        const char *name;
        std::function<void(IndividualTaxData &)> build;
        const char *why; // empty: saved and read back
    } rows[] = {
        {"10,000 slips", slips(10000), ""},
        {"10,001 slips",
            slips(10001),
            "The return was not saved: it holds 10001 slips for one person, and a return file "
            "keeps at most 10000. Remove some and save again."},
        {"a text of 64 KiB", phone(64 * 1024), ""},
        {"a text of 64 KiB and one byte",
            phone(64 * 1024 + 1),
            "The return was not saved: a text is longer than 65536 bytes, the most a return file "
            "keeps. Shorten it and save again."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family.getCurIndvTaxData();
        fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
        row.build(*filer);
        writeFile(path("ann.r23"), QByteArray("earlier save"));
        QString why;
        const int saved = family.saveToFile(path("ann.r23"), Purpose::Netfile, &why);
        if (*row.why) {
            EXPECT_EQ(saved, CFamilyTaxData::FileDamaged);
            EXPECT_EQ(why, QString::fromUtf8(row.why));
            EXPECT_EQ(readFile(path("ann.r23")), QByteArray("earlier save"));
            continue;
        }
        ASSERT_EQ(saved, 0) << why.toStdString();
        int result = -99;
        std::unique_ptr<CFamilyTaxData> read(
            CFamilyTaxData::serializeFromFile(path("ann.r23"), result));
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(*read != family);
    }
}

TEST_F(CFamilyTaxDataFile, a_new_return_is_readable_by_its_owner_only)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    const mode_t umask = ::umask(0);
    ASSERT_EQ(family.saveToFile(path("ann.r23")), 0);
    ::umask(umask);
    EXPECT_EQ(modeOf(path("ann.r23")), 0600);
}

namespace {

// Where a write of a save is killed, in the process of the account saving.
FileReplace::Stage killedAt = FileReplace::Stage::InPlace;

// Whether account B, of the shared group, can open the file for reading.
bool readableByB(const QString &file)
{
    using namespace TestAccount;
    return readableByAccount(B, BPrivateGroup, Shared, QFile::encodeName(file).constData());
}

} // namespace

// Two accounts of one group share a folder, as the return's lock expects them to. A return with a
// second name (a hard link) keeps who may reach it as any other: this account's is replaced by a
// new file, its second name keeping the old bytes; the other account's is written in place, so
// that both names hold the new ones.
TEST_F(CFamilyTaxDataFile,
    a_save_keeps_who_may_reach_the_return_and_writes_in_place_what_it_cannot_own)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two accounts of one group needs root";
    using namespace TestAccount;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    const QByteArray saved = saveToBytes(family);
    const QByteArray old("the return as it was");
    // The accounts reach the shared folder through the test's own.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    // Each case as it differs from the other account's return shared with the group.
    struct Row
    {
        const char *name = nullptr;
        bool exists = true;
        uid_t owner = B;
        gid_t group = Shared;
        mode_t mode = 0660;
        bool accessList = false;
        bool secondName = false;
        mode_t folderMode = 02770;
        bool inPlace = true;
        bool readByB = true;
    };
    const auto ofA = [](const char *name, const std::function<void(Row &)> &differs) {
        Row row;
        row.name = name;
        row.owner = A;
        row.inPlace = false;
        differs(row);
        return row;
    };
    const auto ofB = [](const char *name, const std::function<void(Row &)> &differs) {
        Row row;
        row.name = name;
        differs(row);
        return row;
    };
    const Row rows[] = {
        ofA("a new return",
            [](Row &row) {
                row.exists = false;
                row.mode = 0600;
                row.readByB = false;
            }),
        ofA("this account's private return",
            [](Row &row) {
                row.group = APrivateGroup;
                row.mode = 0600;
                row.readByB = false;
            }),
        ofA("a return shared with the group", [](Row &) {}),
        ofA("a return with an access-list entry",
            [](Row &row) {
                row.mode = 0640;
                row.accessList = true;
            }),
        ofA("a return shared with the group under a second name",
            [](Row &row) { row.secondName = true; }),
        ofB("the other account's return this account may write", [](Row &) {}),
        ofB("the other account's return in a sticky folder",
            [](Row &row) { row.folderMode = 03770; }),
        ofB("the other account's return under a second name",
            [](Row &row) { row.secondName = true; }),
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = path("shared");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/smith.r23");
        const QString secondName = folder + QStringLiteral("/smith-2023.r23");
        if (row.exists) {
            writeFile(file, old);
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), row.owner, row.group), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), row.mode), 0);
        }
        if (row.accessList && !giveAccessList(file, accessListGivingReadWrite(TestAccount::B)))
            GTEST_SKIP() << "the test folder's file system keeps no access lists";
        if (row.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                          QFile::encodeName(secondName).constData()),
                0);
        }
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, Shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), row.folderMode), 0);
        const FileOwnership before = ownershipOf(file);

        EXPECT_EQ(answerAsAccount(A,
                      APrivateGroup,
                      Shared,
                      [&] { return family.saveToFile(CString(file)) == 0 ? 'y' : 'n'; }),
            'y');
        EXPECT_EQ(readFile(file), saved);
        const FileOwnership after = ownershipOf(file);
        EXPECT_EQ(after.owner, row.owner);
        EXPECT_EQ(after.group, row.group);
        EXPECT_EQ(after.mode, row.exists ? before.mode : 0600);
        EXPECT_EQ(after.accessList, before.accessList);
        EXPECT_EQ(after.accessList.isEmpty(), !row.accessList);
        if (row.exists) {
            EXPECT_EQ(after.inode == before.inode, row.inPlace);
        }
        EXPECT_EQ(readableByB(file), row.readByB);
        // No copy of it stays.
        QStringList left = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        if (row.secondName) {
            EXPECT_EQ(readFile(secondName), row.inPlace ? saved : old);
            left.removeOne(QFileInfo(secondName).fileName());
        }
        EXPECT_EQ(left, QStringList(QStringLiteral("smith.r23")));
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// A save of the other account's return killed while it writes: in the middle of the write in place
// the whole copy beside the return (the backup, when there is one) holds the return as it was and
// may be read by the other account; in the middle of writing that copy the return is untouched and
// nothing is named as a whole copy.
TEST_F(CFamilyTaxDataFile, a_write_in_place_cut_short_leaves_a_whole_copy_of_the_return_beside_it)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two accounts of one group needs root";
    using namespace TestAccount;
    using Stage = FileReplace::Stage;
    CFamilyTaxData before(MultiProvsTaxMgrMode_File);
    fillPerson(*before.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    const QByteArray old = saveToBytes(before);
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Bea", "Lee", "046454286", 1);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const struct
    {
        const char *name;
        bool withBackup;
        Stage killedAt;
        const char *wholeCopy;
    } rows[] = {
        {"in place, with a backup", true, Stage::InPlace, "smith_backup.r23"},
        {"in place, without a backup", false, Stage::InPlace, ".smith.r23.quillora-whole-*"},
        {"while the copy is written", false, Stage::WholeCopy, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = path("shared");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/smith.r23");
        const QString backup = folder + QStringLiteral("/smith_backup.r23");
        writeFile(file, old);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), B, Shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0660), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, Shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);

        EXPECT_EQ(
            answerAsAccount(A,
                APrivateGroup,
                Shared,
                [&] {
                    // As the return window makes it.
                    if (row.withBackup
                        && !FileReplace(backup).readableAs(file).withWholeCopyBeside(true).write(
                            old))
                        return 'b';
                    killedAt = row.killedAt;
                    FileReplace::setWriteInterruption([](Stage stage) {
                        if (stage == killedAt)
                            ::raise(SIGKILL);
                    });
                    family.saveToFile(CString(file),
                        Purpose::Netfile,
                        nullptr,
                        nullptr,
                        row.withBackup ? backup : QString());
                    return 'y';
                }),
            'k');
        EXPECT_EQ(ownershipOf(file).owner, B);
        const QStringList whole = QDir(folder).entryList(
            {QStringLiteral("*_backup.r23"), QStringLiteral(".smith.r23.quillora-whole-*")},
            QDir::Files | QDir::Hidden);
        if (row.wholeCopy) {
            EXPECT_NE(readFile(file), old);
            ASSERT_EQ(whole.size(), 1);
            EXPECT_TRUE(QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(QLatin1String(row.wholeCopy)))
                            .match(whole.first())
                            .hasMatch())
                << qPrintable(whole.first());
            const QString copy = folder + QLatin1Char('/') + whole.first();
            EXPECT_EQ(readFile(copy), old);
            EXPECT_TRUE(readableByB(copy));
        } else {
            EXPECT_EQ(readFile(file), old);
            EXPECT_EQ(whole, QStringList());
            // Only an unfinished copy of the program's own shape, which a later save removes.
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            ASSERT_EQ(left.size(), 2);
            EXPECT_TRUE(QRegularExpression(FileReplace::unfinishedCopyPattern("smith\\.r23"))
                            .match(left.first())
                            .hasMatch())
                << qPrintable(left.first());
        }
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// The user's own return in a folder that takes no new file, writable or not, with a file's own
// sync that fails before the rename, and with folders that cannot be synced after it: one that
// may be written but not read, so that it cannot be opened to sync, and file systems answering
// the folder's sync with an error. The save is done once the rename returns.
TEST_F(CFamilyTaxDataFile,
    a_save_fails_where_nothing_is_written_whole_and_warns_of_a_folder_not_synced)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    const QByteArray saved = saveToBytes(family);
    const QString folder = path("folder");
    const QString file = folder + QStringLiteral("/ann.r23");
    const QString refused = QStringLiteral(
        "The return was not saved: the folder %1 refuses new files (Permission denied). The "
        "return file %2 is unchanged.")
                                .arg(folder, file);
    const auto notSynced = [&folder](const char *reason) {
        return QStringLiteral("the folder %1 could not be synced to the disk (%2)")
            .arg(folder, QLatin1String(reason));
    };
    using Synced = FileReplace::Synced;
    const struct
    {
        const char *name;
        mode_t folderMode;
        mode_t fileMode;
        int (*fault)(Synced what);
        int result;
        QString why;
        QString warning;
    } rows[] = {
        {"a read-only folder", 0500, 0600, nullptr, CFamilyTaxData::FileCannotOpen, refused, {}},
        {"a read-only file in a read-only folder",
            0500,
            0400,
            nullptr,
            CFamilyTaxData::FileCannotOpen,
            QStringLiteral("The return was not saved: the return file %1 may not be written by "
                           "this account, and the folder %2 refuses new files (Permission "
                           "denied). The return file is unchanged.")
                .arg(file, folder),
            {}},
        // No file yet (0: none).
        {"a new return in a read-only folder",
            0500,
            0,
            nullptr,
            CFamilyTaxData::FileCannotOpen,
            QStringLiteral("The return was not saved: the folder %1 refuses new files (Permission "
                           "denied).")
                .arg(folder),
            {}},
        {"the file's own sync failing",
            0700,
            0600,
            [](Synced what) { return what == Synced::File ? EIO : 0; },
            CFamilyTaxData::FileDamaged,
            QStringLiteral("Input/output error. The return file %1 is unchanged.").arg(file),
            {}},
        {"a folder that cannot be read",
            0300,
            0600,
            nullptr,
            0,
            {},
            notSynced("Permission denied")},
        {"a folder's sync failing",
            0700,
            0600,
            [](Synced what) { return what == Synced::Folder ? EIO : 0; },
            0,
            {},
            notSynced("Input/output error")},
        {"a file system that cannot sync a folder",
            0700,
            0600,
            [](Synced what) { return what == Synced::Folder ? EINVAL : 0; },
            0,
            {},
            {}},
        {"a file system that does not sync folders",
            0700,
            0600,
            [](Synced what) { return what == Synced::Folder ? ENOTSUP : 0; },
            0,
            {},
            {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        if (row.fileMode != 0) {
            writeFile(file, QByteArray("the return as it was"));
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), row.fileMode), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), row.folderMode), 0);
        QString why;
        QString warning;
        FileReplace::setSyncFault(row.fault);
        {
            FileModesObeyed modes;
            EXPECT_EQ(family.saveToFile(
                          CString(file), Purpose::Netfile, &why, nullptr, QString(), &warning),
                row.result);
        }
        FileReplace::setSyncFault(nullptr);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        EXPECT_EQ(why, row.why);
        EXPECT_EQ(warning, row.warning);
        if (row.fileMode != 0) {
            EXPECT_EQ(readFile(file), row.result == 0 ? saved : QByteArray("the return as it was"));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            row.fileMode != 0 ? QStringList(QStringLiteral("ann.r23")) : QStringList());
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

TEST_F(CFamilyTaxDataFile, a_missing_file_gives_107_and_no_document)
{
    int result = 0;
    CFamilyTaxData *family = CFamilyTaxData::serializeFromFile(path("none.r23"), result);
    EXPECT_EQ(family, nullptr);
    EXPECT_EQ(result, 107);
}

// A return without jurisdiction, or without the form it is filed on, would open as no return:
// it is never written, the reason is given and the file there is left as it was.
TEST_F(CFamilyTaxDataFile, a_return_without_jurisdiction_or_its_t1_is_refused_and_the_file_kept)
{
    const struct
    {
        const char *name;
        // The return begun, the form it is filed on then taken away; none: nothing begun.
        ENUMTYPE_PROVINCE province;
        const char *error;
    } rows[] = {
        {"no jurisdiction",
            Province::None,
            "The return was not saved: it names no province or territory. The return file is "
            "unchanged."},
        {"a non-resident's return without its T1",
            Province::NonResident,
            "The return was not saved: it holds no T1, and a return file without one would open "
            "as no return. The return file is unchanged."},
        {"a section 216 return without its T1159",
            Province::Section216,
            "The return was not saved: it holds no T1159, and a return file without one would "
            "open as no return. The return file is unchanged."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(path("keep.r23"), QByteArray("precious"));
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData &person = *family.getCurIndvTaxData();
        if (row.province != Province::None) {
            startSingleReturn(person, row.province);
            person.RemoveFormData(person.GetFormData(person.returnForm(), false), true);
        }
        QString error;
        EXPECT_EQ(family.saveToFile(path("keep.r23"), Purpose::Netfile, &error),
            CFamilyTaxData::FileDamaged);
        EXPECT_EQ(error.toStdString(), row.error);
        EXPECT_EQ(readFile(path("keep.r23")), QByteArray("precious"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList(QStringLiteral("keep.r23")));
        int result = 0;
        EXPECT_TRUE(saveToBytes(family, &result).isEmpty());
        EXPECT_EQ(result, CFamilyTaxData::FileDamaged);
    }
}

TEST_F(CFamilyTaxDataFile, a_save_that_cannot_be_written_keeps_the_old_file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    // The target's folder does not exist: nothing can be written, and nothing half-written stays.
    EXPECT_NE(family.saveToFile(path("no/such/folder/x.r23")), 0);
    EXPECT_FALSE(QFile::exists(path("no/such/folder/x.r23")));
}

// The caller names the file a link it chose leads to; a link it did not choose may appear at the
// name at any moment before the write.
TEST_F(CFamilyTaxDataFile, a_save_replaces_a_link_at_its_name_and_leaves_another_accounts_file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    writeFile(path("elsewhere/kept.r23"), QByteArray("someone else's"));
    const struct
    {
        const char *link;
        const char *leadsTo;
    } links[] = {
        {"to-file.r23", "elsewhere/kept.r23"},
        {"to-nothing.r23", "elsewhere/planted.r23"},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(link.link);
        ASSERT_TRUE(QFile::link(path(link.leadsTo), path(link.link)));
        ASSERT_EQ(family.saveToFile(path(link.link)), 0);
        EXPECT_FALSE(QFileInfo(path(link.link)).isSymLink());
        EXPECT_EQ(modeOf(path(link.link)), 0600);
    }
    EXPECT_EQ(readFile(path("elsewhere/kept.r23")), QByteArray("someone else's"));
    EXPECT_EQ(
        QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList(QStringLiteral("kept.r23")));

    // A return this account may not write (another's, in a folder both may write) is not replaced.
    writeFile(path("theirs.r23"), QByteArray("their return"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("theirs.r23")).constData(), 0440), 0);
    QString why;
    {
        FileModesObeyed modes;
        EXPECT_EQ(family.saveToFile(path("theirs.r23"), Purpose::Netfile, &why),
            CFamilyTaxData::FileCannotOpen);
    }
    EXPECT_EQ(why,
        QStringLiteral("Existing file %1 is not writable. The return file %1 is unchanged.")
            .arg(path("theirs.r23")));
    EXPECT_EQ(readFile(path("theirs.r23")), QByteArray("their return"));
}

TEST_F(CFamilyTaxDataFile, a_single_return_writes_an_empty_spouse_record)
{
    CFamilyTaxData single(MultiProvsTaxMgrMode_File);
    fillPerson(*single.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    ASSERT_EQ(single.saveToFile(path("single.r23")), 0);
    int result = -99;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("single.r23"), result));
    ASSERT_EQ(result, 0);
    IndividualTaxData *spouse = read->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    EXPECT_FALSE(read->IsCoupledReturn());
    EXPECT_EQ(spouse->getProvince(), 0);
    EXPECT_EQ(spouse->GetCountOfForm(0), 0);
    EXPECT_TRUE(spouse->getSlipList().empty());
    EXPECT_TRUE(spouse->getNoteList().empty());
}

TEST_F(CFamilyTaxDataFile, a_provincial_form_of_another_jurisdiction_loads_its_manager_on_demand)
{
    // An Ontario return holding Prince Edward Island's form 78: the reader must not stop there
    // and lose the rest of the record.
    CFamilyTaxData family(MultiProvsTaxMgrMode_Interview);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::ON, "Ann", "Lee", "046454286", 1);
    ASSERT_TRUE(filer->GetFormData(78, true));
    STRUCT_SLIPDATA_ITEM_2004 *last = filer->NewSlipData(24, 0, 0);
    ASSERT_TRUE(setAmount(last->data, "box_16", 987));
    ASSERT_EQ(family.saveToFile(path("two.r23")), 0);

    int result = -99;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("two.r23"), result));
    ASSERT_EQ(result, 0);
    IndividualTaxData *person = read->getCurIndvTaxData();
    EXPECT_TRUE(person->HasForm(78));
    EXPECT_TRUE(person->HasForm(24));
    EXPECT_NEAR(amountOf(person->getSlipList().back()->data, "box_16"), 987, 0.001);
}

TEST_F(CFamilyTaxDataFile, provincial_records_nothing_reads_survive_saving_and_reopening)
{
    // Nothing reads T4164 or T1284, but their records are the user's data: a reload used to throw
    // them away. The real provincial libraries sit beside the test
    // program.
    struct Row
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        void (*fill)(CTaxData_Form *);
    };
    const Row rows[] = {
        {"Manitoba T4164",
            Province::MB,
            Form::T4164,
            [](CTaxData_Form *form) {
                ASSERT_TRUE(setAmount(form, "fld_6132", 1500));
                ASSERT_TRUE(setAmount(form, "fld_credit_forward_notused", 275.25));
            }},
        {"Saskatchewan T1284",
            Province::SK,
            Form::T1284,
            [](CTaxData_Form *form) {
                ASSERT_TRUE(setText(form, "fld_EmployerName", "Prairie Welding Ltd."));
                ASSERT_TRUE(setText(form, "fld_duty", "Journeyperson welder"));
                auto *group = dynamic_cast<CIntField *>(form->FindField("fld_iGroupChoice"));
                ASSERT_NE(group, nullptr);
                *group = 2;
            }},
    };
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData family(MultiProvsTaxMgrMode_Interview);
        IndividualTaxData *filer = family.getCurIndvTaxData();
        fillPerson(*filer, row.province, "Ann", "Lee", "046454286", 1);
        CTaxData_Form *form = filer->GetFormData(row.form, true);
        ASSERT_NE(form, nullptr);
        row.fill(form);
        ASSERT_EQ(family.saveToFile(path("prov.r23")), 0);

        int result = -99;
        std::unique_ptr<CFamilyTaxData> read(
            CFamilyTaxData::serializeFromFile(path("prov.r23"), result));
        ASSERT_EQ(result, 0);
        IndividualTaxData *person = read->getCurIndvTaxData();
        ASSERT_TRUE(person->HasForm(row.form));
        // Every field of every form, the provincial record's among them.
        EXPECT_FALSE(*read != family);
        CTaxData_Form *again = person->GetFormData(row.form, false);
        for (CField *field : form->fields()) {
            CField *reread = again->FindField(field->GetKey());
            ASSERT_NE(reread, nullptr);
            EXPECT_TRUE(field->ValueEquals(*reread)) << field->GetKey();
        }
    }
}

// Every prefix of a valid file and thousands of damaged copies: each read ends with a clear
// result, never a crash, and a damaged file is never reported as opened whole.
TEST_F(CFamilyTaxDataFile, truncated_and_damaged_files_fail_cleanly)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    // A small return, its T1 and a few forms, keeps the thousands of reads fast.
    filer->setProvince(Province::NonResident);
    filer->GetFormData(Form::T1, true);
    filer->GetFormData(102, true);
    filer->GetFormData(7, true);
    filer->NewFormDataItem(35, 0, true, 0, false);
    setAmount(filer->NewSlipData(1, 0, 0)->data, "box_14", 1000);
    filer->NewSlipData(24, 0, 0);
    filer->NewNoteData(3)->data->box_name = "n";
    family.getDepInfo().AllocData(2);
    family.getDepInfo().GetAt(0)->setFirstName("Kid");
    ASSERT_EQ(family.saveToFile(path("valid.r23")), 0);
    const QByteArray valid = readFile(path("valid.r23"));
    ASSERT_GT(valid.size(), 100);

    for (int cut = 0; cut < valid.size(); ++cut) {
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(read, valid.left(cut)), -1) << "cut at " << cut;
    }

    std::mt19937 random(20230401);
    std::uniform_int_distribution<int> offset(0, valid.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    int opened = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray damaged = valid;
        const int flips = 1 + round % 3;
        for (int i = 0; i < flips; ++i)
            damaged[offset(random)] = char(damaged[offset(random)] ^ (1 << bit(random)));
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        const int result = loadFromBytes(read, damaged);
        // A flip in the version may make it a later one, which has its own code.
        ASSERT_TRUE(result == 0 || result == -1 || result == CFamilyTaxData::FileLaterVersion
            || result == CFamilyTaxData::FileUnknownVersion || result == 112)
            << "round " << round;
        opened += result == 0;
    }
    // Most flips land in values, and those files still open.
    EXPECT_GT(opened, 0);

    // Read through the file path as the program does: the file itself is never changed.
    writeFile(path("cut.r23"), valid.left(valid.size() / 2));
    int result = 0;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("cut.r23"), result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(readFile(path("cut.r23")), valid.left(valid.size() / 2));
    EXPECT_EQ(readFile(path("valid.r23")), valid);
}

// A stored amount no return can hold, past what the print and the barcode show (1e12 in size),
// refuses its record: the open names the slip's box, and nothing the record held is kept. A
// record whose length the reader refuses (box 119 replaced by 100,000 bytes) keeps nothing either.
// A return holding such an amount is not saved, and the reason names it.
TEST_F(CFamilyTaxDataFile, an_amount_no_return_holds_refuses_its_record_and_is_named)
{
    const double marker = 123456.78;
    const auto withBox119 = [&](double box119) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family.getCurIndvTaxData();
        fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
        setAmount(filer->NewSlipData(Slip::T5013, 0, 0)->data, "box_119", box119);
        return saveToBytes(family);
    };
    QByteArray markerBytes(8, '\0');
    qToLittleEndian<double>(marker, markerBytes.data());
    const QByteArray saved = withBox119(marker);
    // The place of the partnership (a whole number) and box 209 (an amount) follow box 119 and
    // close the slip's record, whose length comes before its body.
    const int at = saved.indexOf(markerBytes);
    ASSERT_GT(at, 0);
    const int end = at + 8 + 4 + 8;
    int lengthAt = -1;
    for (int q = at - 4; q >= 0 && lengthAt < 0; --q) {
        if (qFromLittleEndian<qint32>(saved.constData() + q) == end - (q + 4))
            lengthAt = q;
    }
    ASSERT_GE(lengthAt, 0);
    const auto box119Of = [&](double value) {
        QByteArray bytes = saved;
        qToLittleEndian<double>(value, bytes.data() + at);
        return bytes;
    };
    QByteArray forged = saved;
    forged.replace(at, 8, QByteArray(100000, '\0'));
    qToLittleEndian<qint32>(end - 8 + 100000 - (lengthAt + 4), forged.data() + lengthAt);
    const QString range = QStringLiteral(
        " of T5013 box 119 is out of range. An amount must be less than 1,000,000,000,000 in "
        "size. Nothing of that record is read.");
    const struct
    {
        const char *name;
        QByteArray bytes;
        // Empty: read whole.
        QString refusal;
        bool damaged;
    } rows[] = {
        {"the largest amount", box119Of(999999999999.99), QString(), false},
        {"the bound", box119Of(1e12), QStringLiteral("The amount 1e+12") + range, true},
        {"less than the bound", box119Of(-1e12), QStringLiteral("The amount -1e+12") + range, true},
        {"1.7e308", box119Of(1.7e308), QStringLiteral("The amount 1.7e+308") + range, true},
        {"100,000 bytes in its place",
            forged,
            QStringLiteral("Nothing from the record of slip T5013 of the filer's return on was "
                           "read: the slip T5013, the notes, the spouse's return (if the return is "
                           "coupled) and "
                           "the dependants are lost."),
            true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, row.bytes), row.damaged ? CFamilyTaxData::FileDamaged : 0);
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal.toStdString());
        // The forms' records and the slips' before it are read; of the T5013, nothing.
        IndividualTaxData *person = read.getCurIndvTaxData();
        EXPECT_TRUE(person->HasForm(Form::T1));
        EXPECT_EQ(person->getSlipList().size(), row.damaged ? 3u : 4u);
        EXPECT_EQ(person->getSlipList().back()->type == Slip::T5013, !row.damaged);
    }

    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    auto *box119 = dynamic_cast<CFloatField *>(
        filer->NewSlipData(Slip::T5013, 0, 0)->data->FindField("box_119"));
    ASSERT_NE(box119, nullptr);
    box119->value = 1.7e308;
    writeFile(path("ann.r23"), QByteArray("earlier save"));
    QString why;
    EXPECT_EQ(
        family.saveToFile(path("ann.r23"), Purpose::Netfile, &why), CFamilyTaxData::FileDamaged);
    EXPECT_EQ(why.toStdString(),
        std::string("The return was not saved: The amount 1.7e+308 of T5013 box 119 is out of "
                    "range. An amount must be less than 1,000,000,000,000 in size. The return "
                    "file is unchanged."));
    EXPECT_EQ(readFile(path("ann.r23")), QByteArray("earlier save"));
}

// A foreign currency's exchange rate at or below 0 in a file would drop the slip's income from
// the return without a word, or turn an NR4's income and tax withheld negative: its record is
// refused, named by the slip, and the rest read. At par the slip sets its own rate, so a record
// at par reads whole whatever rate it holds.
TEST_F(CFamilyTaxDataFile, a_foreign_rate_at_or_below_zero_refuses_its_slip_and_names_it)
{
    const double marker = 1.2345;
    const struct
    {
        const char *name;
        ENUMTYPE_SLIP slip;
        const char *currency;
        double rate;
        QString refusal;
    } rows[] = {
        {"a T5 in US dollars at -1.35",
            Slip::T5,
            "USD",
            -1.35,
            "The exchange rate of the T5 slip \"Bank\" is -1.3500, and a rate is more than 0. "
            "Nothing of that record is read."},
        {"a T3 in euros at 0",
            Slip::T3,
            "EUR",
            0.0,
            "The exchange rate of the T3 slip \"Bank\" is 0.0000, and a rate is more than 0. "
            "Nothing of that record is read."},
        {"an NR4 in US dollars at -1.35",
            Slip::NR4,
            "USD",
            -1.35,
            "The exchange rate of the NR4 slip \"Bank\" is -1.3500, and a rate is more than 0. "
            "Nothing of that record is read."},
        {"a T5 in Canadian dollars at -1", Slip::T5, "CAD", -1.0, QString()},
        {"a T5 in US dollars at 1.3", Slip::T5, "USD", 1.3, QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family.getCurIndvTaxData();
        fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
        CTaxData_Form *slip = filer->NewSlipData(row.slip, 0, 0)->data;
        setText(slip, "box_name", "Bank");
        setText(slip, "box_curcy_name", row.currency);
        setAmount(slip, "box_curcy_rate", marker);
        setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 777.0);
        QByteArray bytes = saveToBytes(family);
        QByteArray markerBytes(8, '\0');
        qToLittleEndian<double>(marker, markerBytes.data());
        const int at = bytes.indexOf(markerBytes);
        ASSERT_GT(at, 0);
        qToLittleEndian<double>(row.rate, bytes.data() + at);

        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        const bool refused = !row.refusal.isEmpty();
        EXPECT_EQ(loadFromBytes(read, bytes), refused ? CFamilyTaxData::FileDamaged : 0);
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal.toStdString());
        // fillPerson's two T4s and its T5, the slip of the row unless refused, and the T4 after.
        IndividualTaxData *person = read.getCurIndvTaxData();
        const auto &slips = person->getSlipList();
        EXPECT_EQ(slips.size(), refused ? 4u : 5u);
        EXPECT_EQ(slips.back()->type, Slip::T4);
        EXPECT_EQ(amountOf(slips.back()->data, "box_14"), 777.0);
    }
}

// A refused amount drops its own record and the reader goes on: the other T4, Schedule 4 and the
// dependants after it are read, and the open names what was dropped. A NaN or an infinity is
// refused as out of range, and so is a dependant's net income, whose row alone is read blank.
TEST_F(CFamilyTaxDataFile, a_refused_amount_drops_its_own_record_and_the_rest_is_read)
{
    const double firstBox14 = 11111.11;
    const double secondBox14 = 22222.22;
    const double line22100 = 333.33;
    const double netIncome = 4444.44;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", firstBox14);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", secondBox14);
    setAmount(filer->GetFormData(Form::SCH4, true), "fld_22100", line22100);
    family.getDepInfo().AllocData(2);
    family.getDepInfo().GetAt(0)->setFirstName("Kim");
    family.getDepInfo().GetAt(1)->setFirstName("Dan");
    family.getDepInfo().GetAt(1)->m_dNetIncome = netIncome;
    // fillPerson's note "Receipts" holds 45.25 on its row 1, with no text; row 3 is described.
    const double noteRow1 = 45.25;
    const double noteRow3 = 67.89;
    TaxData_TaxNote::NoteRow &described = filer->getNoteList().front()->data->box_rows.row(3);
    described.specify = "Books";
    described.amount = noteRow3;
    const QByteArray saved = saveToBytes(family);
    const auto with = [&](double marker, double value) {
        QByteArray bytes(8, '\0');
        qToLittleEndian<double>(marker, bytes.data());
        const int at = saved.indexOf(bytes);
        EXPECT_GT(at, 0);
        EXPECT_EQ(saved.indexOf(bytes, at + 1), -1);
        QByteArray changed = saved;
        qToLittleEndian<double>(value, changed.data() + at);
        return changed;
    };
    const QString range = QStringLiteral(" is out of range. An amount must be less than "
                                         "1,000,000,000,000 in size. Nothing of that ");
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString refusal;
        bool firstT4 = true;
        bool sch4 = true;
        bool secondDependant = true;
        bool note = true;
    } rows[] = {
        {"box 14 at the bound",
            with(firstBox14, 1e12),
            "The amount 1e+12 of T4 box 14" + range + "record is read.",
            false},
        {"box 14 NaN",
            with(firstBox14, std::nan("")),
            "The amount NaN of T4 box 14" + range + "record is read.",
            false},
        {"box 14 infinite",
            with(firstBox14, HUGE_VAL),
            "The amount infinity of T4 box 14" + range + "record is read.",
            false},
        {"box 14 below the bound",
            with(firstBox14, -HUGE_VAL),
            "The amount -infinity of T4 box 14" + range + "record is read.",
            false},
        {"a Schedule 4 line",
            with(line22100, 1e12),
            "The amount 1e+12 of Schedule 4 line 22100" + range + "record is read.",
            true,
            false},
        {"a dependant's net income",
            with(netIncome, -1e12),
            "The net income -1e+12 of dependant 2 (Dan) is out of range. An amount must be less "
            "than 1,000,000,000,000 in size. Nothing of that dependant is read.",
            true,
            true,
            false},
        {"a dependant's net income NaN",
            with(netIncome, std::nan("")),
            "The net income NaN of dependant 2 (Dan) is out of range. An amount must be less "
            "than 1,000,000,000,000 in size. Nothing of that dependant is read.",
            true,
            true,
            false},
        {"a note's row",
            with(noteRow1, 1e12),
            "The amount 1e+12 of row 1 of the tax note \"Receipts\"" + range + "note is read.",
            true,
            true,
            true,
            false},
        {"a note's described row",
            with(noteRow3, -HUGE_VAL),
            "The amount -infinity of row 3 (\"Books\") of the tax note \"Receipts\"" + range
                + "note is read.",
            true,
            true,
            true,
            false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        // Not the file: a save keeps it aside.
        EXPECT_EQ(loadFromBytes(read, row.bytes), CFamilyTaxData::FileDamaged);
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal.toStdString());
        IndividualTaxData *person = read.getCurIndvTaxData();
        std::vector<double> box14s;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : person->getSlipList()) {
            if (entry->type == Slip::T4)
                box14s.push_back(amountOf(entry->data, "box_14"));
        }
        // fillPerson's two T4s, then the two of this test.
        std::vector<double> expected {1, 1234.56, secondBox14};
        if (row.firstT4)
            expected.insert(expected.begin() + 2, firstBox14);
        EXPECT_EQ(box14s, expected);
        EXPECT_EQ(person->getSlipList().back()->type, Slip::T4);
        CTaxData_Form *sch4 = person->GetFormData(Form::SCH4, false);
        EXPECT_EQ(sch4 != nullptr && amountOf(sch4, "fld_22100") == line22100, row.sch4);
        const DependantInfoStruct &deps = read.getDepInfo();
        EXPECT_EQ(deps.GetAt(0)->firstName(), CString("Kim"));
        EXPECT_EQ(deps.GetAt(1)->IsInUse(), row.secondDependant);
        EXPECT_EQ(deps.GetAt(1)->m_dNetIncome, row.secondDependant ? netIncome : 0.0);
        EXPECT_EQ(person->getNoteList().size(), row.note ? 1u : 0u);
    }
    // The file as it was reads whole.
    CFamilyTaxData whole(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(whole, saved), 0);
    EXPECT_EQ(whole.readRefusal(), QString());

    // A net income no return file holds is not saved either, and the reason names it.
    family.getDepInfo().GetAt(1)->m_dNetIncome = 1e12;
    QString error;
    EXPECT_EQ(
        family.saveToFile(path("ann.r23"), Purpose::Netfile, &error), CFamilyTaxData::FileDamaged);
    EXPECT_EQ(error.toStdString(),
        "The return was not saved: The net income 1e+12 of dependant 2 (Dan) is out of range. An "
        "amount must be less than 1,000,000,000,000 in size. The return file is unchanged.");
    EXPECT_FALSE(QFileInfo::exists(path("ann.r23")));
}

// Where a record's own length is damaged the reader cannot go on: the message names the record
// it stopped at and the kinds after it that were lost.
TEST_F(CFamilyTaxDataFile, a_record_the_reader_cannot_pass_names_what_after_it_is_lost)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::NonResident, "Ann", "Lee", "046454286", 1);
    CTaxData_Form *t4 = filer->NewSlipData(Slip::T4, 0, 0)->data;
    setAmount(t4, "box_14", 11111.11);
    filer->NewSlipData(Slip::T4, 0, 0);
    family.getDepInfo().AllocData(1);
    family.getDepInfo().GetAt(0)->setFirstName("Kim");
    const QByteArray saved = saveToBytes(family);
    // The slip's record as the file holds it: its length, then its body.
    QByteArray record;
    MyDataStream out(&record);
    ASSERT_EQ(t4->Serialize(FileVersion::Current, IndividualTaxData::passText(), out), 0);
    const int at = saved.indexOf(record);
    ASSERT_GT(at, 0);
    QByteArray damaged = saved;
    qToLittleEndian<qint32>(saved.size(), damaged.data() + at);

    CFamilyTaxData read(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(read, damaged), CFamilyTaxData::FileDamaged);
    EXPECT_EQ(read.readRefusal().toStdString(),
        "Nothing from the record of slip T4 of the filer's return on was read: the slip T4, the "
        "slips after it, "
        "the notes, the spouse's return (if the return is coupled) and the dependants are lost.");
    EXPECT_EQ(read.getCurIndvTaxData()->GetCountOfSlip(Slip::T4), 2);
}

// A list of the dependants the reader cannot read whole says what it read: none of them. The
// list is saved with its twelve rows, blank ones after the two dependants, so the row the read
// stopped in counts no dependant.
TEST_F(CFamilyTaxDataFile, a_list_of_the_dependants_cut_short_says_none_was_read)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    DependantInfoStruct &deps = family.getDepInfo();
    deps.AllocData(DependantInfoStruct::MaxDependants);
    deps.GetAt(0)->setFirstName("Kim");
    deps.GetAt(1)->setFirstName("Dan");
    const QByteArray saved = saveToBytes(family);
    QByteArray list;
    MyDataStream out(&list);
    ASSERT_EQ(deps.serilize(FileVersion::Current, out), 0);
    const int at = saved.indexOf(list);
    ASSERT_GT(at, 0);
    QByteArray wrongCount = saved;
    qToLittleEndian<qint32>(-1, wrongCount.data() + at);
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *told;
    } cases[] = {
        {"cut inside the last of its rows",
            saved.left(at + list.size() - 1),
            "The list of the dependants is cut short in the file, so none of the dependants was "
            "read: enter them again."},
        {"a count no list has",
            wrongCount,
            "The list of the dependants could not be read from the file, so none of the "
            "dependants was read: enter them again."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, c.bytes), CFamilyTaxData::FileDamaged);
        EXPECT_EQ(read.readRefusal().toStdString(), c.told);
        EXPECT_EQ(read.getDepInfo().GetDepNumberBetweenAges(0, 0), 0);
    }
}

// A file that holds no whole T1 of the filer holds nothing of a return: every length of a stored
// coupled return from nothing up to the end of its T1's record (its record head whole from 59
// bytes on, its first form, the tax result, from 3,219), the whole return under the header of an
// older version, which cannot read its T1, and whole records of no form, of a form refused, of
// the tax result alone (as an earlier release saved a return of what it read of such a file), of
// a T1 refused and of a section 216 return without its T1159. Nothing of it is read, and nothing
// but a refused record is told. The length that holds the T1 whole reads what it holds, and a
// section 216 return reads with its T1159 and no T1.
TEST_F(CFamilyTaxDataFile, a_file_that_holds_no_whole_t1_reads_nothing)
{
    // The Ontario forms of the real library beside the test program.
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    QFile stored(QStringLiteral(TEST_DATA_DIR "/coupled_provon.r23"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray whole = stored.readAll();
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    ASSERT_EQ(loadFromBytes(family, whole), 0);
    const int t1End = formRecordEnd(whole, family, Form::T1);
    ASSERT_EQ(formRecordEnd(whole, family, Form::T1KS), 3219);
    ASSERT_EQ(t1End, 8589);
    for (int cut = 0; cut < t1End; ++cut) {
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(read, whole.left(cut)), CFamilyTaxData::FileDamaged) << cut;
        ASSERT_TRUE(read.readNothing()) << cut;
        ASSERT_EQ(read.readRefusal().toStdString(), "") << cut;
    }
    {
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, whole.left(t1End)), CFamilyTaxData::FileDamaged);
        EXPECT_FALSE(read.readNothing());
        EXPECT_TRUE(read.getCurIndvTaxData()->HasForm(Form::T1));
    }

    TaxData_T1MNew moving;
    moving.fld_unused_amt = 1e12;
    TaxData_T1KSNew result;
    TaxData_T1New refusedT1;
    ASSERT_TRUE(setAmount(&refusedT1, "fld_101", 1e12));
    TaxData_T1159 t1159;
    const auto withVersion = [&](quint32 version) {
        QByteArray bytes = whole;
        qToLittleEndian<quint32>(version, bytes.data());
        return bytes;
    };
    // Read by an older version's layout the T1's fields are out of step: the first that cannot
    // be an amount is named.
    const std::string outOfStep = "An amount of the record of form T1 is out of range. An amount "
                                  "must be less than 1,000,000,000,000 in size. Nothing of that "
                                  "record is read.";
    const struct
    {
        const char *name;
        QByteArray bytes;
        std::string refusal;
    } rows[] = {
        {"a whole return under the header of 66084", withVersion(FileVersion::V66084), outOfStep},
        {"a whole return under the header of 66086", withVersion(FileVersion::V66086), outOfStep},
        {"a whole record of no forms", fileWithoutT1(FileVersion::Current, {}), ""},
        {"its one form refused",
            fileWithoutT1(FileVersion::Current, {{Form::T1M, 120, 0, &moving}}),
            "The amount 1e+12 of T1-M line 24 is out of range. An amount must be less than "
            "1,000,000,000,000 in size. Nothing of that record is read."},
        {"the tax result alone",
            fileWithoutT1(FileVersion::Current, {{Form::T1KS, 110, 0, &result}}),
            ""},
        {"its T1 refused",
            fileWithoutT1(FileVersion::Current,
                {{Form::T1KS, 110, 0, &result}, {Form::T1, 111, 0, &refusedT1}}),
            "The amount 1e+12 of T1 line 10100 is out of range. An amount must be less than "
            "1,000,000,000,000 in size. Nothing of that record is read."},
        {"a section 216 return of the tax result alone",
            fileWithoutT1(FileVersion::Current,
                {{Form::T1KS, 110, 0, &result}},
                QString(),
                QByteArray(4, '\0'),
                Province::Section216),
            ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, row.bytes), CFamilyTaxData::FileDamaged);
        EXPECT_TRUE(read.readNothing());
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal);
    }
    CFamilyTaxData section216(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(section216,
                  fileWithoutT1(FileVersion::Current,
                      {{Form::T1KS, 110, 0, &result}, {Form::T1159, 111, 0, &t1159}},
                      QString(),
                      QByteArray(4, '\0'),
                      Province::Section216)),
        0);
    EXPECT_EQ(section216.returnFormName(), QStringLiteral("T1159"));
}

// A whole file ends with the settings. A dependants' count lower than the rows written, or bytes
// after the settings, are damage: what was not read is named, the dependants the count leaves
// out by their names, and the rest reads whole, the settings as they were written.
TEST_F(CFamilyTaxDataFile, what_a_file_holds_past_its_records_is_named_and_read_as_damage)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    fillPerson(*family.getCurIndvTaxData(), Province::NonResident, "Ann", "Lee", "046454286", 1);
    DependantInfoStruct &dependants = family.getDepInfo();
    dependants.AllocData(3);
    dependants.GetAt(0)->setFirstName("Kim");
    dependants.GetAt(0)->setLastName("Lee");
    dependants.GetAt(1)->setFirstName("Dan");
    dependants.GetAt(1)->setLastName("Lee");
    family.getSettings().m_nFilerItem = 77;
    const QByteArray saved = saveToBytes(family);
    // The list's count of 3, then its first row's first name.
    QByteArray listStart;
    MyDataStream listOut(&listStart);
    listOut << qint32(3) << qint32(3);
    listStart.append("Kim");
    const int countAt = saved.indexOf(listStart);
    ASSERT_GT(countAt, 0);
    const auto counting = [&](qint32 count) {
        QByteArray bytes = saved;
        qToLittleEndian<qint32>(count, bytes.data() + countAt);
        return bytes;
    };
    const struct
    {
        const char *name;
        QByteArray bytes;
        std::string refusal;
        const char *firstDependant;
    } rows[] = {
        {"as saved", saved, "", "Kim"},
        {"a count of 1",
            counting(1),
            "The list of the dependants counts 1, but more follow it in the file: nothing of "
            "dependant 2 (Dan Lee) or dependant 3 is read.",
            "Kim"},
        {"a count of 0",
            counting(0),
            "The list of the dependants counts 0, but more follow it in the file: nothing of "
            "dependant 1 (Kim Lee), dependant 2 (Dan Lee) or dependant 3 is read.",
            ""},
        {"a byte after the settings",
            saved + QByteArray(1, '\0'),
            "The file holds a byte after the end of the return, which was not read: what it holds "
            "is lost.",
            "Kim"},
        {"the return twice",
            saved + saved,
            QStringLiteral("The file holds %1 bytes after the end of the return, which were not "
                           "read: what they hold is lost.")
                .arg(saved.size())
                .toStdString(),
            "Kim"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(
            loadFromBytes(read, row.bytes), row.refusal.empty() ? 0 : CFamilyTaxData::FileDamaged);
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal);
        EXPECT_FALSE(read.readNothing());
        EXPECT_EQ(read.getCurIndvTaxData()->getSlipList().size(), 3u);
        EXPECT_EQ(read.getSettings().m_nFilerItem, 77);
        EXPECT_EQ(read.getDepInfo().GetAt(0)->firstName().toQString(),
            QString::fromUtf8(row.firstDependant));
    }
}

// A spouse's record the reader cannot read names the record and all that is lost with it: the
// spouse's forms, slips and notes, and the dependants after it. A record of a version no return
// file has says that version, and a later version's record is told as a later version's file.
TEST_F(CFamilyTaxDataFile, a_spouse_record_the_reader_cannot_read_names_all_it_loses)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::NonResident);
    const QByteArray saved = saveToBytes(family);
    // The spouse's record begins as the filer's does, with the version and the tax year.
    QByteArray head;
    MyDataStream headOut(&head);
    headOut << qint32(FileVersion::Current) << qint32(2023);
    ASSERT_TRUE(saved.startsWith(head));
    const int spouseAt = saved.indexOf(head, 1);
    ASSERT_GT(spouseAt, 0);
    const auto withVersion = [&](quint32 version) {
        QByteArray bytes = saved;
        qToLittleEndian<quint32>(version, bytes.data() + spouseAt);
        return bytes;
    };
    // The spouse's first T4 (box 14 48,000) with a length past the end of the file.
    QByteArray t4;
    MyDataStream t4Out(&t4);
    ASSERT_EQ(family._getIndvTaxData(CFamilyTaxData::SpouseIndex)
                  ->getSlipList()
                  .front()
                  ->data->Serialize(FileVersion::Current, IndividualTaxData::passText(), t4Out),
        0);
    const int t4At = saved.indexOf(t4, spouseAt);
    ASSERT_GT(t4At, spouseAt);
    QByteArray t4Damaged = saved;
    qToLittleEndian<qint32>(saved.size(), t4Damaged.data() + t4At);
    const std::string all
        = "the spouse's forms, the spouse's slips, the spouse's notes and the dependants are lost.";
    const struct
    {
        const char *name;
        QByteArray bytes;
        int result;
        std::string refusal;
    } rows[] = {
        {"a version of nothing",
            withVersion(0),
            CFamilyTaxData::FileDamaged,
            "Nothing of the spouse's return was read, as its record begins with version 0, which "
            "no return file has: "
                + all},
        {"every bit of the version set",
            withVersion(0xFFFFFFFFu),
            CFamilyTaxData::FileDamaged,
            "Nothing of the spouse's return was read, as its record begins with version "
            "4294967295, which no return file has: "
                + all},
        {"cut inside its version",
            saved.left(spouseAt + 3),
            CFamilyTaxData::FileDamaged,
            "Nothing from the start of the record of the spouse's return on was read: " + all},
        {"a slip's length past the end",
            t4Damaged,
            CFamilyTaxData::FileDamaged,
            "Nothing from the record of slip T4 of the spouse's return on was read: the spouse's "
            "slip T4, the spouse's slips after it, the spouse's notes and the dependants are "
            "lost."},
        {"a later version",
            withVersion(FileVersion::Current + 1),
            CFamilyTaxData::FileLaterVersion},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessageHandler handler;
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, row.bytes), row.result);
        EXPECT_EQ(read.readRefusal().toStdString(), row.refusal);
        // Only a later version says so itself; the others are told by whoever opens the file.
        EXPECT_EQ(handler.calls.size(), row.result == CFamilyTaxData::FileLaterVersion ? 1 : 0);
        EXPECT_FALSE(read.readNothing());
    }
}

namespace {

// A barcode block as files before 66064 hold it: the T1 frame, a count and unframed records.
QByteArray oldBarcodeBlock(const QByteArray &statementText)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, true);
    const QByteArray t1 = "012023-EOD";
    ar << qint32(t1.size());
    ar.Write(t1.constData(), t1.size());
    ar << qint32(1);
    ar << qint32(statementText.size());
    ar.Write(statementText.constData(), statementText.size());
    return bytes;
}

QByteArray oldFileWithBlock(unsigned v, const QByteArray &block, CTaxData_Form *form)
{
    return fileOf(v, {{102, 120, 0, form}}, QString(), block);
}

} // namespace

TEST_F(CFamilyTaxDataFile, an_old_barcode_block_is_passed_by_its_marker_or_the_file_fails_whole)
{
    TaxData_T1MNew moving;
    // The search finds the closing marker: the file opens.
    {
        RecordingMessageHandler handler;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(
            loadFromBytes(family, oldFileWithBlock(66063, oldBarcodeBlock("0301-EOD"), &moving)),
            0);
        EXPECT_TRUE(family.HasForm(102));
    }
    // A statement text with eight b before the real marker: the search stops inside the data,
    // and the load fails instead of going on out of step.
    const QByteArray misleading
        = oldFileWithBlock(66063, oldBarcodeBlock("0301 bbbbbbbb Farm-EOD"), &moving);
    {
        RecordingMessageHandler handler;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(family, misleading), CFamilyTaxData::FileDamaged);
    }
    writeFile(path("old.r23"), misleading);
    RecordingMessageHandler handler;
    int result = 0;
    std::unique_ptr<CFamilyTaxData> read(
        CFamilyTaxData::serializeFromFile(path("old.r23"), result));
    EXPECT_EQ(result, CFamilyTaxData::FileDamaged);
    EXPECT_EQ(readFile(path("old.r23")), misleading);

    // From 66064 the records are framed and skipped by their lengths, whatever they hold.
    CFamilyTaxData framed(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(framed,
                  oldFileWithBlock(66064, oldBarcodeBlock("0301 bbbbbbbb Farm-EOD"), &moving)),
        0);
}

TEST_F(CFamilyTaxDataFile, an_old_block_misread_in_the_last_record_still_fails_the_file)
{
    // The file's tail after the spouse record: dependants, extra marker and settings.
    QByteArray tail;
    {
        QBuffer buffer(&tail);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer, true);
        DependantInfoStruct deps;
        deps.serilize(66063, ar);
        ar << qint32(1) << qint32(1);
        CPersonalSettings settings;
        settings.Serialize(ar);
    }
    // The spouse's statement text holds eight b followed by a whole tail of its own, so a
    // reader stopped there reads on without a single failed read and leaves the real tail over.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer, true);
        TaxData_T1MNew moving;
        writePersonRecord(ar, 66063, 14, {{102, 120, 0, &moving}});
        writePersonRecord(
            ar, 66063, 0, {}, QString(), 300, oldBarcodeBlock("X" + QByteArray(8, 'b') + tail));
        ar.Write(tail.constData(), tail.size());
    }
    RecordingMessageHandler handler;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(family, bytes), CFamilyTaxData::FileDamaged);
}

// Whether the calculation added a form is kept with it from 66084 on; an older record's
// Schedule 6 counts as the calculation's while nothing on it is the person's, as the program took
// it then, and any other form of an older record as the person's. A value that is neither 0 nor 1
// is a damaged record.
TEST_F(CFamilyTaxDataFile, who_added_a_form_is_read_from_its_record_and_written_back)
{
    constexpr int yes = 0;
    const struct
    {
        const char *name;
        unsigned version;
        ENUMTYPE_FORM form;
        bool answered;
        int stored;
        int result;
        bool added;
    } rows[] = {
        {"added, stored", 66084, Form::SCH6, false, 1, 0, true},
        {"the person's, stored", 66084, Form::SCH6, false, 0, 0, false},
        {"stored though answered", 66084, Form::SCH6, true, 1, 0, true},
        {"Schedule 2, stored", 66084, Form::SCH2, false, 1, 0, true},
        {"damaged", 66084, Form::SCH6, false, 2, CFamilyTaxData::FileDamaged, false},
        {"older, blank", 66082, Form::SCH6, false, 0, 0, true},
        {"older, answered", 66082, Form::SCH6, true, 0, 0, false},
        {"older Schedule 2", 66082, Form::SCH2, false, 0, 0, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TaxData_Sch6 sch6;
        TaxData_Sch2 sch2;
        if (row.answered)
            sch6.fld_38102 = yes;
        CTaxData_Form *form = row.form == Form::SCH6 ? static_cast<CTaxData_Form *>(&sch6) : &sch2;
        const QByteArray bytes = fileOf(row.version, {{row.form, 120, 0, form, row.stored}});
        RecordingMessageHandler handler;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(family, bytes), row.result);
        if (row.result != 0)
            continue;
        STRUCT_FORMDATA_ITEM_2004 *entry = family.GetFormDataItem(row.form, false);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->addedByCalculation, row.added);

        CFamilyTaxData again(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(again, saveToBytes(family)), 0);
        STRUCT_FORMDATA_ITEM_2004 *read = again.GetFormDataItem(row.form, false);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->addedByCalculation, row.added);
    }
}

TEST_F(CFamilyTaxDataFile, counts_and_jurisdictions_beyond_the_file_are_refused)
{
    TaxData_T1MNew moving;
    QByteArray bytes = fileOf(66080, {{102, 120, 0, &moving}});
    // The filer's jurisdiction sits right after the next unique id; find it by its value 14.
    QBuffer probe(&bytes);
    probe.open(QIODevice::ReadOnly);
    const int jurisdiction = bytes.indexOf(QByteArray::fromHex("2c0100000e000000")) + 4;
    ASSERT_GT(jurisdiction, 4);
    for (qint32 bad : {17, -1, 1 << 20}) {
        QByteArray damaged = bytes;
        const qint32 le = qToLittleEndian(bad);
        damaged.replace(jurisdiction, 4, reinterpret_cast<const char *>(&le), 4);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, damaged), -1) << bad;
    }
    // A form count far beyond the bytes left is refused before anything is allocated.
    QByteArray huge = bytes;
    const qint32 count = qToLittleEndian(qint32(0x7fffffff));
    huge.replace(jurisdiction + 4, 4, reinterpret_cast<const char *>(&count), 4);
    CFamilyTaxData read(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(read, huge), -1);
}

// The stored layout: files saved by an earlier build read and write back byte-identical, and the
// same returns built today save as exactly those bytes. A difference is left beside the test's
// output for inspection.
class CFamilyTaxDataLayout : public CFamilyTaxDataFile
{
protected:
    static QString storedPath(const char *name)
    {
        return QStringLiteral(TEST_DATA_DIR "/") + QString::fromUtf8(name);
    }

    // A date as the file stores it.
    static QByteArray packed(const QDate &date)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer, true);
        ar.writeDate(date);
        return bytes;
    }

    // Saves the family and expects the stored file's bytes; keeps the new bytes when they differ.
    // A save writes the day it is made, which is put back to the day the stored files were saved.
    void expectSavesAsStored(CFamilyTaxData &family, const char *name, const char *how)
    {
        const QString saved = path(name);
        ASSERT_EQ(family.saveToFile(CString(saved)), 0);
        const QByteArray stored = readFile(storedPath(name));
        QByteArray written = readFile(saved);
        written.replace(packed(Clock::today()), packed(QDate(2026, 12, 18)));
        if (stored.isEmpty() || written != stored) {
            const QString kept = QStringLiteral("%1.%2").arg(QString::fromUtf8(name), how);
            QFile keptFile(kept);
            if (keptFile.open(QIODevice::WriteOnly))
                keptFile.write(written);
            ADD_FAILURE() << name << " " << how << " differs from the stored file; kept as "
                          << qPrintable(kept);
        }
    }

    // The oldest files were saved before new Ontario returns came with ON428-A, and a stored
    // return that lacks it keeps reading without it: the newer files' are left out.
    static void withoutFormsOfNewReturns(CFamilyTaxData &family)
    {
        for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
            IndividualTaxData *person = family._getIndvTaxData(index);
            if (CTaxData_Form *form = person->GetFormData(Form::ON428_A, false))
                person->RemoveFormData(form, true);
        }
    }

    // Reads the stored file and saves it again; the family read, or null.
    std::unique_ptr<CFamilyTaxData> expectReadsAndWritesBack(const char *name)
    {
        int result = -99;
        std::unique_ptr<CFamilyTaxData> read(
            CFamilyTaxData::serializeFromFile(CString(storedPath(name)), result));
        if (!read || result != 0) {
            ADD_FAILURE() << name << " does not read: " << result;
            return nullptr;
        }
        expectSavesAsStored(*read, name, "written-back");
        return read;
    }

    // Every field the older record stores holds what the current record holds.
    static void compareRecords(CTaxData_Form &older,
        CTaxData_Form &current,
        unsigned olderVersion,
        const std::string &where)
    {
        ASSERT_EQ(older.fields().size(), current.fields().size()) << where;
        for (size_t i = 0; i < older.fields().size(); ++i) {
            const CField *was = older.fields()[i];
            const CField *now = current.fields()[i];
            if (now->IsStoredIn(olderVersion)) {
                EXPECT_EQ(was->toString(), now->toString()) << where << " " << was->GetKey();
            }
        }
    }

    // The file of a return as this edition wrote it before the last file version reads as the
    // same return as today's file of it: every field it stores as today's file holds it.
    void expectOlderFileReadsTheSame(const char *older, const char *name)
    {
        int result = -99;
        std::unique_ptr<CFamilyTaxData> was(
            CFamilyTaxData::serializeFromFile(CString(storedPath(older)), result));
        ASSERT_TRUE(was && result == 0) << older << " does not read: " << result;
        std::unique_ptr<CFamilyTaxData> now(
            CFamilyTaxData::serializeFromFile(CString(storedPath(name)), result));
        ASSERT_TRUE(now && result == 0) << name << " does not read: " << result;
        withoutFormsOfNewReturns(*was);
        withoutFormsOfNewReturns(*now);
        for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
            IndividualTaxData *before = was->_getIndvTaxData(index);
            IndividualTaxData *after = now->_getIndvTaxData(index);
            ASSERT_EQ(before == nullptr, after == nullptr);
            if (!before)
                continue;
            const unsigned version = before->getVersion();
            EXPECT_LT(version, FileVersion::Current);
            const auto forms = before->getFormList();
            const auto currentForms = after->getFormList();
            ASSERT_EQ(forms.size(), currentForms.size());
            auto form = currentForms.begin();
            for (STRUCT_FORMDATA_ITEM_2004 *entry : forms) {
                ASSERT_EQ(entry->type, (*form)->type);
                compareRecords(
                    *entry->data, *(*form)->data, version, "form " + std::to_string(entry->type));
                ++form;
            }
            const auto slips = before->getSlipList();
            const auto currentSlips = after->getSlipList();
            ASSERT_EQ(slips.size(), currentSlips.size());
            auto slip = currentSlips.begin();
            for (STRUCT_SLIPDATA_ITEM_2004 *entry : slips) {
                ASSERT_EQ(entry->type, (*slip)->type);
                compareRecords(
                    *entry->data, *(*slip)->data, version, "slip " + std::to_string(entry->type));
                ++slip;
            }
        }
    }
};

TEST_F(CFamilyTaxDataLayout, a_stored_return_with_every_federal_form_keeps_its_bytes)
{
    // No provincial library: every form comes from the federal factory.
    QTemporaryDir noLibraries;
    CMultiProvsTaxMgr::setLibraryFolder(noLibraries.path());
    std::unique_ptr<CFamilyTaxData> stored = expectReadsAndWritesBack("every_form.r23");
    ASSERT_TRUE(stored);

    // The same return built today: the test return, opened once so that its forms have ids.
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    family.CreateTestPrintFile();
    // The test data's save passwords are hashed with a new salt on each save; the stored hashes
    // stand in for them, as typed.
    IndividualTaxData *storedFiler = stored->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    for (STRUCT_FORMDATA_ITEM_2004 *entry :
        family._getIndvTaxData(CFamilyTaxData::FilerIndex)->getFormList()) {
        if (auto *result = dynamic_cast<TaxData_T1KSNew *>(entry->data)) {
            auto *storedResult
                = dynamic_cast<TaxData_T1KSNew *>(storedFiler->GetFormData(entry->type, false));
            ASSERT_TRUE(storedResult) << entry->type;
            result->fld_ws_savePassword = storedResult->fld_ws_savePassword.value;
            result->fld_ws_savePassword.setTypedByPerson(true);
        }
    }
    ASSERT_EQ(family.saveToFile(path("built.r23")), 0);
    int result = -99;
    std::unique_ptr<CFamilyTaxData> opened(
        CFamilyTaxData::serializeFromFile(path("built.r23"), result));
    ASSERT_TRUE(opened);
    ASSERT_EQ(result, 0);
    expectSavesAsStored(*opened, "every_form.r23", "built");
}

// Files of the versions before reach every field of theirs as they did; the newer fields, which
// they do not hold, start as a new return's.
// The figures of a part-year resident's part of the year outside Canada are stored from 66091:
// a file of 66090 reads them as not given (0), where the current sample holds the test return's.
TEST_F(CFamilyTaxDataLayout, a_file_before_the_part_year_figures_reads_them_as_not_given)
{
    QTemporaryDir noLibraries;
    CMultiProvsTaxMgr::setLibraryFolder(noLibraries.path());
    const auto t1Read = [](const char *name) {
        int result = -99;
        std::unique_ptr<CFamilyTaxData> family(
            CFamilyTaxData::serializeFromFile(CString(storedPath(name)), result));
        EXPECT_EQ(result, 0) << name;
        auto *t1 = family
            ? dynamic_cast<TaxData_T1New *>(
                family->_getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1, false))
            : nullptr;
        EXPECT_NE(t1, nullptr) << name;
        return t1
            ? std::pair(t1->fld_partYearCanadianIncome.value, t1->fld_partYearWorldIncome.value)
            : std::pair(-1.0, -1.0);
    };
    const auto older = t1Read("every_form_66090.r23");
    EXPECT_EQ(older.first, 0.0);
    EXPECT_EQ(older.second, 0.0);
    const auto current = t1Read("every_form.r23");
    EXPECT_NE(current.first, 0.0);
    EXPECT_NE(current.second, 0.0);
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

TEST_F(CFamilyTaxDataLayout, files_of_the_previous_version_read_the_same)
{
    QTemporaryDir noLibraries;
    CMultiProvsTaxMgr::setLibraryFolder(noLibraries.path());
    for (const char *older : {"every_form_66080.r23",
             "every_form_66081.r23",
             "every_form_66082.r23",
             "every_form_66085.r23",
             "every_form_66086.r23",
             "every_form_66087.r23",
             "every_form_66088.r23",
             "every_form_66089.r23",
             "every_form_66090.r23",
             "every_form_66091.r23"})
        expectOlderFileReadsTheSame(older, "every_form.r23");
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    for (const char *older : {"coupled_66080.r23",
             "coupled_66081.r23",
             "coupled_66082.r23",
             "coupled_66085.r23",
             "coupled_66086.r23",
             "coupled_66087.r23",
             "coupled_66088.r23",
             "coupled_66089.r23",
             "coupled_66090.r23",
             "coupled_66091.r23"})
        expectOlderFileReadsTheSame(older, "coupled.r23");
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    for (const char *older : {"coupled_provon_66080.r23",
             "coupled_provon_66081.r23",
             "coupled_provon_66082.r23",
             "coupled_provon_66085.r23",
             "coupled_provon_66086.r23",
             "coupled_provon_66087.r23",
             "coupled_provon_66088.r23",
             "coupled_provon_66089.r23",
             "coupled_provon_66090.r23",
             "coupled_provon_66091.r23"})
        expectOlderFileReadsTheSame(older, "coupled_provon.r23");
}

TEST_F(CFamilyTaxDataLayout, a_stored_coupled_return_keeps_its_bytes)
{
    ASSERT_TRUE(expectReadsAndWritesBack("coupled.r23"));

    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::ON);
    // Stored as the person typed it.
    family.markFilledValuesAsTyped();
    expectSavesAsStored(family, "coupled.r23", "built");
}

TEST_F(
    CFamilyTaxDataLayout, a_stored_coupled_return_keeps_its_bytes_through_the_real_ontario_library)
{
    // The same return with the Ontario forms of the real library beside the test program, so
    // that their records are pinned too, not the stand-in's empty ones.
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::ON);
    family.markFilledValuesAsTyped();
    expectSavesAsStored(family, "coupled_provon.r23", "built");

    std::unique_ptr<CFamilyTaxData> stored = expectReadsAndWritesBack("coupled_provon.r23");
    ASSERT_TRUE(stored);
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
        IndividualTaxData *person = stored->_getIndvTaxData(index);
        for (ENUMTYPE_FORM id : {Form::ON428, Form::ON479}) {
            CTaxData_Form *form = person->GetFormData(id, false);
            ASSERT_NE(form, nullptr) << index << " " << id;
            EXPECT_GT(form->fields().size(), 0u) << index << " " << id;
        }
    }
}

namespace {

// The record of form, as a file of this version holds it: its length, then its body.
QByteArray recordOf(CTaxData_Form &form)
{
    QByteArray record;
    MyDataStream out(&record);
    form.Serialize(FileVersion::Current, IndividualTaxData::passText(), out);
    return record;
}

} // namespace

// What a read that stops loses is named, the record it stopped at among it: a form whose record
// runs past the end of the file, and a file cut inside the settings that end it.
TEST_F(CFamilyTaxDataFile, a_read_that_stops_names_the_record_it_failed_among_what_is_lost)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    fillPerson(*filer, Province::ON, "Ann", "Lee", "046454286", 30000);
    family.Calculate(-1, nullptr);
    CTaxData_Form *on428 = filer->GetFormData(Form::ON428, false);
    ASSERT_NE(on428, nullptr);
    const QByteArray saved = saveToBytes(family);
    // After the T1's record: a record as short as ON428's may stand inside an earlier one too.
    const int t1At = saved.indexOf(recordOf(*filer->GetFormData(Form::T1, false)));
    const int at = saved.indexOf(recordOf(*on428), t1At + 1);
    ASSERT_GT(at, t1At);
    QByteArray pastTheEnd = saved;
    qToLittleEndian<qint32>(saved.size(), pastTheEnd.data() + at);
    const struct
    {
        const char *name;
        QByteArray bytes;
        QRegularExpression told;
    } rows[] = {
        {"a form's record past the end",
            pastTheEnd,
            QRegularExpression(QStringLiteral(
                "^Nothing from the record of form ON428 of the filer's return on was read: the "
                "form ON428, (the forms after it, )?the slips, the notes, the spouse's return "
                "\\(if "
                "the return is coupled\\) and the dependants are lost\\.$"))},
        {"cut inside the settings",
            saved.left(saved.size() - 5),
            QRegularExpression(QStringLiteral(
                "^The file ends, or is damaged, inside the settings at its end, which were not "
                "read: which person and form the window shows first is lost\\.$"))},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, row.bytes), CFamilyTaxData::FileDamaged);
        EXPECT_TRUE(row.told.match(read.readRefusal()).hasMatch())
            << read.readRefusal().toStdString();
    }
}

// A spouse whose records hold no T1 would read back as a return filed alone, without a word: a
// file cut inside the spouse's T1 reads as a return without a spouse and says so, its save writes
// no spouse, and a spouse in memory without a T1 is saved as none.
TEST_F(CFamilyTaxDataFile, a_spouse_without_a_whole_t1_is_read_and_written_as_no_spouse)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::NonResident);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    const QByteArray saved = saveToBytes(family);
    const QByteArray t1 = recordOf(*spouse->GetFormData(Form::T1, false));
    const int filerT1At
        = saved.indexOf(recordOf(*family.getCurIndvTaxData()->GetFormData(Form::T1, false)));
    const int t1At = saved.indexOf(t1, filerT1At + 1);
    ASSERT_GT(t1At, filerT1At);

    CFamilyTaxData read(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(read, saved.left(t1At + t1.size() / 2)), CFamilyTaxData::FileDamaged);
    EXPECT_FALSE(read.IsCoupledReturn());
    EXPECT_TRUE(read._getIndvTaxData(CFamilyTaxData::SpouseIndex)->getFormList().empty());
    EXPECT_EQ(read.readRefusal().toStdString(),
        "The file ends, or is damaged, before the spouse's T1 is whole, so the return opens "
        "without a spouse: the spouse's return is lost.\n"
        "Nothing of the dependants was read: they are lost.");
    CFamilyTaxData again(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(again, saveToBytes(read)), 0);
    EXPECT_TRUE(again._getIndvTaxData(CFamilyTaxData::SpouseIndex)->getFormList().empty());

    spouse->RemoveFormData(spouse->GetFormData(Form::T1, false), true);
    ASSERT_FALSE(spouse->getSlipList().empty());
    CFamilyTaxData single(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(single, saveToBytes(family)), 0);
    EXPECT_FALSE(single.IsCoupledReturn());
    EXPECT_TRUE(single._getIndvTaxData(CFamilyTaxData::SpouseIndex)->getFormList().empty());
    EXPECT_TRUE(single._getIndvTaxData(CFamilyTaxData::SpouseIndex)->getSlipList().empty());
    EXPECT_EQ(single.getDepInfo().GetAt(0)->firstName().toQString(),
        family.getDepInfo().GetAt(0)->firstName().toQString());
}

// A file an earlier save wrote with a spouse record of slips and forms but no T1 reads whole as
// a return without a spouse, and says so.
TEST_F(CFamilyTaxDataFile, a_spouse_record_without_a_t1_is_read_as_no_spouse_with_a_word)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::NonResident);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    spouse->RemoveFormData(spouse->GetFormData(Form::T1, false), true);
    // Laid out as the save did before it wrote such a spouse as none.
    QByteArray bytes;
    MyDataStream ar(&bytes);
    ASSERT_GT(family.getCurIndvTaxData()->serialize(2, ar), 0);
    ASSERT_GT(spouse->serialize(2, ar), 0);
    ASSERT_EQ(family.getDepInfo().serilize(FileVersion::Current, ar), 0);
    ar << qint32(1) << qint32(1);
    family.getSettings().Serialize(ar);

    CFamilyTaxData read(MultiProvsTaxMgrMode_File);
    EXPECT_EQ(loadFromBytes(read, bytes), CFamilyTaxData::FileDamaged);
    EXPECT_FALSE(read.readNothing());
    EXPECT_FALSE(read.IsCoupledReturn());
    EXPECT_TRUE(read._getIndvTaxData(CFamilyTaxData::SpouseIndex)->getSlipList().empty());
    EXPECT_EQ(read.readRefusal().toStdString(),
        "The spouse's record holds no T1, so the return opens without a spouse: the spouse's "
        "forms, slips and notes are lost.");
}

// The T1's medical-expense block has no length of its own: a wrong count of its rows stops the
// read at that block, named as the block's, with what follows it named as lost by the counts
// before it. The T1's record stays as it was read, with no medical expenses.
TEST_F(CFamilyTaxDataFile, a_wrong_count_of_the_medical_expense_rows_stops_the_read_at_that_block)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::NonResident);
    family.Calculate(-1, nullptr);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    auto *filerT1 = recordCast<TaxData_T1New>(filer->GetFormData(Form::T1, false));
    auto *spouseT1 = recordCast<TaxData_T1New>(spouse->GetFormData(Form::T1, false));
    ASSERT_TRUE(filerT1 && spouseT1);
    // Amounts in the first three rows and the last: a count too small meets them.
    for (TaxData_T1New *t1 : {filerT1, spouseT1}) {
        t1->m_medExpInfo.fld_medexp = 1200;
        t1->m_medExpInfo.GetDep(0)->fld_medexp = 450.5;
        t1->m_medExpInfo.GetDep(2)->fld_medexp_van = 2000;
    }
    const QByteArray saved = saveToBytes(family);
    // Where each T1's block begins: after the record's length and body.
    const QByteArray filerRecord = recordOf(*filerT1);
    const int filerBlockAt
        = saved.indexOf(filerRecord) + 4 + qFromLittleEndian<qint32>(filerRecord.constData());
    const QByteArray spouseRecord = recordOf(*spouseT1);
    const int spouseBlockAt = saved.indexOf(spouseRecord, filerBlockAt) + 4
        + qFromLittleEndian<qint32>(spouseRecord.constData());
    ASSERT_GT(spouseBlockAt, filerBlockAt);
    ASSERT_EQ(qFromLittleEndian<qint32>(saved.constData() + filerBlockAt), 12);
    filerT1->m_medExpInfo.GetDep(11)->fld_medexp = 75.25;
    const QByteArray lastRow = saveToBytes(family);
    // The block as an earlier edition could write it, of three rows: the 13 amounts and choices
    // take 92 bytes, a row 40.
    QByteArray threeRows = saved;
    threeRows.remove(filerBlockAt + 92 + 3 * 40, 9 * 40);
    qToLittleEndian<qint32>(3, threeRows.data() + filerBlockAt);
    {
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(read, threeRows), 0) << read.readRefusal().toStdString();
        auto *t1
            = recordCast<TaxData_T1New>(read.getCurIndvTaxData()->GetFormData(Form::T1, false));
        EXPECT_DOUBLE_EQ(t1->m_medExpInfo.GetDep(0)->fld_medexp.value, 450.5);
        EXPECT_DOUBLE_EQ(t1->m_medExpInfo.GetDep(2)->fld_medexp_van.value, 2000);
    }
    const auto withCount = [](QByteArray bytes, int blockAt, qint32 count) {
        qToLittleEndian<qint32>(count, bytes.data() + blockAt);
        return bytes;
    };
    const std::string filerStop = "Nothing from the medical expenses of form T1 of the filer's "
                                  "return on was read: the medical expenses of form T1, the forms "
                                  "after it, the slips, the notes, the spouse's return (if the "
                                  "return is coupled) and the dependants are lost.";
    const std::string spouseStop
        = "Nothing from the medical expenses of form T1 of the spouse's return on was read: the "
          "spouse's medical expenses of form T1, the spouse's forms after it, the spouse's slips, "
          "the spouse's notes and the dependants are lost.";
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool spouse;
    } rows[] = {
        {"too large", withCount(saved, filerBlockAt, 13), false},
        {"too large for the rows there", withCount(threeRows, filerBlockAt, 5), false},
        {"too small by one", withCount(saved, filerBlockAt, 11), false},
        {"too small by one, an amount in the last row",
            withCount(lastRow, filerBlockAt, 11),
            false},
        {"too small", withCount(threeRows, filerBlockAt, 2), false},
        {"none", withCount(saved, filerBlockAt, 0), false},
        {"negative", withCount(saved, filerBlockAt, -1), false},
        {"huge", withCount(saved, filerBlockAt, 0x7fffffff), false},
        {"the spouse's too small", withCount(saved, spouseBlockAt, 4), true},
        {"the spouse's negative", withCount(saved, spouseBlockAt, -12), true},
    };
    TaxData_T1New unread;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, row.bytes), CFamilyTaxData::FileDamaged);
        EXPECT_FALSE(read.readNothing());
        EXPECT_EQ(read.readRefusal().toStdString(), row.spouse ? spouseStop : filerStop);
        IndividualTaxData *person = read._getIndvTaxData(
            row.spouse ? CFamilyTaxData::SpouseIndex : CFamilyTaxData::FilerIndex);
        auto *t1 = recordCast<TaxData_T1New>(person->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        // The T1's record whole, its medical expenses none.
        const QByteArray record = recordOf(*t1);
        const QByteArray &written = row.spouse ? spouseRecord : filerRecord;
        const int recordBytes = 4 + qFromLittleEndian<qint32>(written.constData());
        EXPECT_EQ(record.left(recordBytes), written.left(recordBytes));
        EXPECT_TRUE(t1->m_medExpInfo == unread.m_medExpInfo);
        // Nothing after the block: the filer's slips, or the spouse's.
        EXPECT_TRUE(person->getSlipList().empty());
        if (row.spouse) {
            EXPECT_EQ(read.getCurIndvTaxData()->getSlipList().size(), filer->getSlipList().size());
        }
    }

    // Every other count a block can hold, on the block of twelve rows and on that of three.
    const struct
    {
        const QByteArray &bytes;
        qint32 rows;
    } blocks[] = {{saved, 12}, {threeRows, 3}};
    for (const auto &block : blocks) {
        for (qint32 count = 0; count <= _MedExpInfoStruct::MaxDependants; ++count) {
            if (count == block.rows)
                continue;
            SCOPED_TRACE(testing::Message() << count << " on " << block.rows);
            CFamilyTaxData read(MultiProvsTaxMgrMode_File);
            EXPECT_EQ(loadFromBytes(read, withCount(block.bytes, filerBlockAt, count)),
                CFamilyTaxData::FileDamaged);
            EXPECT_EQ(read.readRefusal().toStdString(), filerStop);
        }
    }

    // The T1 last among the forms: the slips' count follows its block.
    TaxData_T1New t1;
    t1.m_medExpInfo.GetDep(1)->fld_medexp = 310;
    const QByteArray single = fileWithoutT1(FileVersion::Current, {{Form::T1, 299, 0, &t1}});
    const QByteArray record = recordOf(t1);
    const int blockAt = single.indexOf(record) + 4 + qFromLittleEndian<qint32>(record.constData());
    {
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        ASSERT_EQ(loadFromBytes(read, single), 0);
    }
    for (const qint32 count : {11, 3, 0}) {
        SCOPED_TRACE(count);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(
            loadFromBytes(read, withCount(single, blockAt, count)), CFamilyTaxData::FileDamaged);
        EXPECT_EQ(read.readRefusal().toStdString(),
            "Nothing from the medical expenses of form T1 of the filer's return on was read: the "
            "medical expenses of form T1, the slips, the notes, the spouse's return (if the return "
            "is coupled) and the dependants are lost.");
    }
}

// A partnership's place no choice of the slip has is read as not given, and said: the open tells
// it, and the save writes the place as not given. The slip's other boxes are read.
TEST_F(CFamilyTaxDataFile, a_partnership_place_no_jurisdiction_has_is_read_and_saved_as_not_given)
{
    const auto savedWithPlace = [](int place) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        startSingleReturn(*family.getCurIndvTaxData(), Province::NonResident);
        auto *slip = recordCast<TaxData_Slip_T5013>(
            family.getCurIndvTaxData()->NewSlipData(Slip::T5013, 0, 0)->data);
        slip->box_name = "Maple Partners";
        slip->box_placeOfBusiness = place;
        return saveToBytes(family);
    };
    const auto placeRead = [](CFamilyTaxData &read) {
        const auto &slips = read.getCurIndvTaxData()->getSlipList();
        EXPECT_EQ(slips.size(), 1u);
        auto *slip = slips.empty() ? nullptr : recordCast<TaxData_Slip_T5013>(slips.front()->data);
        EXPECT_TRUE(slip && slip->box_name.value.toQString() == QStringLiteral("Maple Partners"));
        return slip ? slip->box_placeOfBusiness.value : -100;
    };
    for (const int place : {99, 255, -1}) {
        SCOPED_TRACE(place);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, savedWithPlace(place)), CFamilyTaxData::FileDamaged);
        EXPECT_FALSE(read.readNothing());
        EXPECT_EQ(read.readRefusal().toStdString(),
            QStringLiteral("The slip T5013 - Maple Partners holds %1 as the place of the "
                           "partnership's permanent establishment, which is no province or "
                           "territory nor \"Outside Canada\", so the place is read as not "
                           "given: choose it on the slip.")
                .arg(place)
                .toStdString());
        EXPECT_EQ(placeRead(read), Province::None);
        CFamilyTaxData again(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(again, saveToBytes(read)), 0);
        EXPECT_EQ(placeRead(again), Province::None);
    }
    for (const int place :
        {int(Province::None), int(Province::BC), PlaceOfBusiness::kOutsideCanada}) {
        SCOPED_TRACE(place);
        CFamilyTaxData read(MultiProvsTaxMgrMode_File);
        EXPECT_EQ(loadFromBytes(read, savedWithPlace(place)), 0);
        EXPECT_EQ(read.readRefusal().toStdString(), "");
        EXPECT_EQ(placeRead(read), place);
    }
}

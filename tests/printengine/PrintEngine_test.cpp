// The print engine pressel.jar, driven in a separate Java virtual machine in the order the
// program's bridge calls it: it reads saved return files and writes their PDF, checked with the
// poppler tools.
#include "BarcodeReturns.h"
#include "CFamilyTaxData.h"
#include "CMemoryBlock.h"
#include "CSlipData_T4.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TabWndApp.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T776New.h"
#include "TaxData_TaxNote.h"
#include "TypingSweep.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << "{\"" << list.join("\", \"").toStdString() << "\"}";
}

namespace {

struct EngineJob
{
    QString returnFile; // "-": write without reading
    QString outputFolder;
    int flags = 0;
    int spouse = 0;
    int formUid = 0;
    bool noHeader = false;
    int jobCode = 0;
};

struct EngineResult
{
    QString read;
    int write = -99;
    QString path;
};

// Runs the jobs one after another in one virtual machine, a new engine object each, as the
// program does.
std::vector<EngineResult> runEngine(const std::vector<EngineJob> &jobs)
{
    QStringList args {QStringLiteral("-Xshare:auto"),
        QStringLiteral("-XX:TieredStopAtLevel=1"),
        QStringLiteral("-XX:-UsePerfData"),
        QStringLiteral("-cp"),
        QStringLiteral(ENGINE_DRIVER_DIR ":" ENGINE_JAR ":" ENGINE_ITEXT_JAR),
        QStringLiteral("EngineDriver")};
    for (size_t i = 0; i < jobs.size(); ++i) {
        const EngineJob &job = jobs[i];
        if (i > 0)
            args << QStringLiteral("--");
        args << job.returnFile << job.outputFolder << QString::number(job.flags)
             << QString::number(job.spouse) << QString::number(job.formUid)
             << QString::number(job.noHeader ? 1 : 0) << QString::number(job.jobCode);
    }
    QProcess java;
    java.start(QStringLiteral(ENGINE_JAVA), args);
    EXPECT_TRUE(java.waitForFinished(60000));
    EXPECT_EQ(java.exitCode(), 0) << java.readAllStandardError().toStdString();

    std::vector<EngineResult> results;
    const QRegularExpression line(QStringLiteral("^read=(\\S+) write=(-?\\d+) path=(.*)$"));
    for (const QString &text : QString::fromUtf8(java.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            results.push_back({match.captured(1), match.captured(2).toInt(), match.captured(3)});
    }
    EXPECT_EQ(results.size(), jobs.size());
    results.resize(jobs.size());
    return results;
}

EngineResult runEngine(const EngineJob &job)
{
    return runEngine(std::vector<EngineJob> {job}).front();
}

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, or of its pages first to last.
QString pdfText(const QString &pdf, int first = 0, int last = 0)
{
    QStringList args {QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
             << QString::number(last);
    args << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

int pdfPages(const QString &pdf)
{
    const QRegularExpression pages(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The page of every image in the PDF, in order.
std::vector<int> pdfImagePages(const QString &pdf)
{
    std::vector<int> pages;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split('\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line per image starting with its page.
    for (int i = 2; i < lines.size(); ++i)
        pages.push_back(lines[i].simplified().section(' ', 0, 0).toInt());
    return pages;
}

// The text line that holds the label, for checking the value printed beside it.
QString lineWith(const QString &text, const QString &label)
{
    for (const QString &line : text.split('\n')) {
        if (line.contains(label))
            return line.simplified();
    }
    return QString();
}

// Each line that holds its label prints, opening with the number and code given ("" for none).
using OpeningsOfLines = std::vector<std::pair<const char *, const char *>>;

void expectLinesOpenWith(const QString &form, const OpeningsOfLines &lines)
{
    for (const auto &[label, opening] : lines) {
        const QString line = lineWith(form, QLatin1String(label));
        EXPECT_TRUE(!line.isEmpty() && line.startsWith(QLatin1String(opening)))
            << label << ": " << line.toStdString();
    }
}

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The filer's empty barcode block replaced by one with the T1 record and the statement records.
QByteArray withBarcode(
    const QByteArray &file, const QByteArray &record, const std::vector<QByteArray> &statements)
{
    const QByteArray marker(8, 'b');
    const QByteArray empty = marker + le32(0) + marker;
    const int at = file.indexOf(empty);
    EXPECT_GE(at, 0);
    QByteArray block = marker + le32(record.size()) + record + le32(qint32(statements.size()));
    for (const QByteArray &statement : statements)
        block += le32(statement.size()) + statement;
    block += marker;
    return file.left(at) + block + file.mid(at + empty.size());
}

// Offset of the filer's first form id: after version, year, spare and print mark, the reserved
// strings, the next unique id, the jurisdiction and the form count.
int firstFormIdOffset(const QByteArray &file)
{
    int at = 16;
    const qint32 strings = qFromLittleEndian<qint32>(file.constData() + at);
    at += 4;
    for (int i = 0; i < strings; ++i)
        at += 4 + qFromLittleEndian<qint32>(file.constData() + at);
    return at + 12;
}

// Data that holds the marker bytes too: the block is framed by its lengths, not by markers.
QByteArray barcodeData(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i % 50 < 10 ? 'b' : (i * 37) % 256);
    return data;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int uniqueIdOfForm(IndividualTaxData &person, ENUMTYPE_FORM formId)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList()) {
        if (entry->type == formId)
            return entry->uniqueId;
    }
    return 0;
}

int uniqueIdOfSlip(IndividualTaxData &person, ENUMTYPE_SLIP slipId)
{
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : person.getSlipList()) {
        if (entry->type == slipId)
            return entry->uniqueId;
    }
    return 0;
}

// Two saved returns shared by the tests: a coupled one (Ann and Bob Lee, Ann's T1 with a refund,
// her tax result naming the preparer and holding a password) and a single one (Cal Poe, with a
// balance owing).
class PrintEngine : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());

        CFamilyTaxData coupled(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(coupled, 9);
        IndividualTaxData *ann = coupled._getIndvTaxData(CFamilyTaxData::FilerIndex);
        CTaxData_Form *t1 = ann->GetFormData(1, false);
        ASSERT_TRUE(setAmount(t1, "fld_484", 1234.56));
        setText(t1, "fld_Addr", "12 Maple Road");
        setText(t1, "fld_LargerCity", "Toronto");
        setText(t1, "fld_PostCode", "M4B 1B3");
        auto *result = dynamic_cast<TaxData_T1KSNew *>(ann->GetFormData(93, true));
        ASSERT_NE(result, nullptr);
        result->fld_profname = "Maple Tax Services";
        result->fld_profphone = "4165550199";
        result->fld_ws_savePassword = "Tulip-Secret-42";
        // The note's first amount says what it is.
        ASSERT_FALSE(ann->getNoteList().empty());
        ann->getNoteList().front()->data->box_rows.row(1).specify = "Lunch receipts";
        ann->setPrintMark(1);
        s_t1Uid = uniqueIdOfForm(*ann, 1);
        s_t4Uid = uniqueIdOfSlip(*ann, 1);
        s_t5Uid = uniqueIdOfSlip(*ann, 8);
        ASSERT_EQ(coupled.saveToFile(path("Lee.r23"), 2), 0);
        // Saving keeps only the password's stored form, which is what the file holds.
        s_storedPassword = result->fld_ws_savePassword.value.toQString();

        CFamilyTaxData single(MultiProvsTaxMgrMode_File);
        IndividualTaxData *cal = single._getIndvTaxData(CFamilyTaxData::FilerIndex);
        fillPerson(*cal, 9, "Cal", "Poe", "123456789", 40000);
        // Held as 43800.65499...: printed by the decimal it stands for, half up.
        ASSERT_TRUE(setAmount(cal->GetFormData(1, false), "fld_485", 43800.655));
        ASSERT_EQ(single.saveToFile(path("Poe.r23"), 2), 0);
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static QString path(const QString &name) { return s_dir->filePath(name); }

    void SetUp() override { ASSERT_TRUE(m_out.isValid()); }

    QString out(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_out.path() : m_out.filePath(name);
    }

    // Each case's return, saved by save(case, file) into a file named after the case, printed
    // into a folder of the same name.
    template <class Cases, class Save>
    std::vector<EngineResult> printEachCase(const Cases &cases, Save save) const
    {
        std::vector<EngineJob> jobs;
        for (const auto &c : cases) {
            const QString folder = QString::fromLatin1(c.name);
            EXPECT_TRUE(QDir(out()).mkpath(folder));
            jobs.push_back({save(c, path(folder + ".r23")), out(folder)});
        }
        return runEngine(jobs);
    }

    // The family's return calculated, saved under the name and printed: the print's text, empty
    // when it could not be saved or printed.
    QString printedText(CFamilyTaxData &family, const QString &name) const
    {
        family.Calculate(-1, nullptr);
        const QString file = path(name);
        if (family.saveToFile(file, 2) != 0) {
            ADD_FAILURE() << "cannot save " << name.toStdString();
            return QString();
        }
        const EngineResult result = runEngine({file, out()});
        EXPECT_EQ(result.write, 0) << name.toStdString();
        return result.write == 0 ? pdfText(result.path) : QString();
    }

    QStringList outputFiles() const
    {
        return QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static QTemporaryDir *s_dir;
    static int s_t1Uid;
    static int s_t4Uid;
    static int s_t5Uid;
    static QString s_storedPassword;
    QTemporaryDir m_out;
};

QTemporaryDir *PrintEngine::s_dir = nullptr;
int PrintEngine::s_t1Uid = 0;
int PrintEngine::s_t4Uid = 0;
int PrintEngine::s_t5Uid = 0;
QString PrintEngine::s_storedPassword;

TEST_F(PrintEngine, the_whole_return_prints_every_form_slip_and_note_with_the_filers_identity)
{
    // An older print anyone could read is replaced; the umask lets others read new files.
    writeFile(out("Lee.pdf"), "old");
    ASSERT_TRUE(QFile::setPermissions(out("Lee.pdf"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther));
    const mode_t umaskBefore = ::umask(022);
    const EngineResult result = runEngine({path("Lee.r23"), out()});
    ::umask(umaskBefore);
    EXPECT_EQ(result.read, "0");
    EXPECT_EQ(result.write, 0);
    EXPECT_EQ(result.path, out("Lee.pdf"));
    ASSERT_TRUE(QFileInfo(out("Lee.pdf")).size() > 0);
    EXPECT_EQ(outputFiles(), QStringList {"Lee.pdf"});
    // Private as the return it prints, from its first byte on.
    EXPECT_EQ(QFileInfo(out("Lee.pdf")).permissions()
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
        QFileDevice::Permissions());

    const QString text = pdfText(out("Lee.pdf"));
    EXPECT_TRUE(text.contains("Quillora 2023"));
    // An Ontario resident's return is the T1 of the Ontario package, not the non-residents'.
    EXPECT_TRUE(text.contains("T1 (5006-R) - Income Tax and Benefit Return\n"));
    EXPECT_FALSE(text.contains("5013-R"));
    EXPECT_TRUE(text.contains("T4 - Statement of Remuneration Paid"));
    EXPECT_TRUE(text.contains("Note: Receipts"));
    EXPECT_TRUE(text.contains("Ann Lee"));
    EXPECT_TRUE(text.contains("12 Maple Road, Toronto M4B 1B3"));
    EXPECT_EQ(lineWith(text, "Jurisdiction"), "Jurisdiction Ontario");
    // The T1 opens the return with the identification; the spouse's return follows the filer's.
    EXPECT_LT(text.indexOf("T1 (5006-R)"), text.indexOf("T4 - Statement of Remuneration Paid"));
    EXPECT_LT(text.indexOf("Mailing Address"), text.indexOf("T4 - Statement of Remuneration Paid"));
    EXPECT_TRUE(text.contains("Bob Lee"));
    EXPECT_LT(text.indexOf("Ann Lee"), text.indexOf("Bob Lee"));
    // The program's own numbering of the returns is nothing the paper says.
    EXPECT_FALSE(text.contains("Return id"));

    // The SIN is masked wherever it shows, the identification and the T1's own line alike.
    EXPECT_TRUE(text.contains("*** *** 286"));
    EXPECT_FALSE(text.contains("046454286"));
    EXPECT_FALSE(text.contains("046 454 286"));

    // The first T4: salary 52,000 and, as the builder gives it, a fifth of it in box 22; the
    // second T4 1,234.56 in box 14; the T5 321.50; the note 45.25.
    EXPECT_TRUE(text.contains(QRegularExpression("Box 14\\b[^\\n]* 52,000\\.00")));
    EXPECT_TRUE(text.contains(QRegularExpression("Box 22\\b[^\\n]* 10,400\\.00")));
    EXPECT_TRUE(text.contains(QRegularExpression("Box 14\\b[^\\n]* 1,234\\.56")));
    EXPECT_TRUE(text.contains(QRegularExpression("Box 11\\b[^\\n]* 321\\.50")));
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*1\\s+Lunch receipts\\s+45\\.25")));
    EXPECT_EQ(lineWith(text, "Refund"), "48400 Refund 1,234.56");

    // Neither the password nor the file's pass text is printed in any form.
    EXPECT_FALSE(s_storedPassword.isEmpty());
    // A long text wraps in its cell: its start is enough to find it.
    EXPECT_FALSE(text.contains(s_storedPassword.left(6)));
    EXPECT_FALSE(text.contains("Tulip-Secret-42"));
    EXPECT_FALSE(text.contains("savePassword"));
    EXPECT_FALSE(text.contains(QString::fromUtf8(IndividualTaxData::passText())));
    // Nothing asked for the letter.
    EXPECT_FALSE(text.contains("Dear "));
}

TEST_F(PrintEngine, a_form_without_a_layout_gets_a_page_saying_so_and_the_rest_prints)
{
    QByteArray file = readFile(path("Lee.r23"));
    const int at = firstFormIdOffset(file);
    // The tax result form leads the list.
    ASSERT_EQ(qFromLittleEndian<qint32>(file.constData() + at), 93);
    qToLittleEndian<qint32>(999, file.data() + at);
    writeFile(path("Unknown form.r23"), file);

    const EngineResult result = runEngine({path("Unknown form.r23"), out()});
    EXPECT_EQ(result.read, "0");
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    const int unknown = text.indexOf("Form 999");
    ASSERT_GE(unknown, 0);
    const QString page = text.mid(unknown, text.indexOf("Page ", unknown) - unknown);
    EXPECT_TRUE(page.contains("This form could not be printed"));
    EXPECT_FALSE(page.contains("Maple Tax Services"));
    // The records after it are read in step.
    EXPECT_EQ(lineWith(text, "Refund"), "48400 Refund 1,234.56");
    EXPECT_TRUE(text.contains(QRegularExpression("Box 11\\b[^\\n]* 321\\.50")));
}

TEST_F(PrintEngine, the_spouses_return_with_the_sin_in_full_or_masked)
{
    ASSERT_TRUE(QDir(out()).mkpath("full"));
    ASSERT_TRUE(QDir(out()).mkpath("masked"));
    const std::vector<EngineResult> results = runEngine({
        {path("Lee.r23"), out("full"), 16, 1},
        {path("Lee.r23"), out("masked"), 0, 1},
    });
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);
    // The couple's print, named after the couple's return whichever spouse is shown.
    EXPECT_EQ(results[0].path, out("full/Lee.pdf"));

    const QString full = pdfText(results[0].path);
    EXPECT_TRUE(full.contains("Bob Lee"));
    EXPECT_EQ(lineWith(full, "SIN"), "SIN 130 692 544");
    EXPECT_FALSE(full.contains("*** ***"));
    // Bob's own T4 first, then Ann's return.
    const int bob = full.indexOf(QRegularExpression("Box 14\\b[^\\n]* 48,000\\.00"));
    const int ann = full.indexOf(QRegularExpression("Box 14\\b[^\\n]* 52,000\\.00"));
    EXPECT_GE(bob, 0);
    EXPECT_GT(ann, bob);
    EXPECT_GT(full.indexOf("Ann Lee"), full.indexOf("Bob Lee"));

    const QString masked = pdfText(results[1].path);
    EXPECT_EQ(lineWith(masked, "SIN"), "SIN *** *** 544");
    EXPECT_FALSE(masked.contains("130 692 544"));
    EXPECT_FALSE(masked.contains("130692544"));
}

TEST_F(PrintEngine, one_slip_prints_alone_by_its_unique_id)
{
    ASSERT_GT(s_t4Uid, 0);
    // A special job code changes nothing in this engine.
    const EngineResult result = runEngine({path("Lee.r23"), out(), 0, 0, s_t4Uid, false, 7});
    EXPECT_EQ(result.read, "0");
    EXPECT_EQ(result.write, 0);
    const QString pdf = out(QStringLiteral("Lee.r23.form-%1.pdf").arg(s_t4Uid));
    EXPECT_EQ(result.path, pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression("Box 14\\b[^\\n]* 52,000\\.00")));
    EXPECT_FALSE(text.contains("321.50"));
    EXPECT_FALSE(text.contains("Income Tax and Benefit Return"));
}

TEST_F(PrintEngine, no_print_of_a_return_takes_the_name_of_another_returns_print)
{
    // Returns named as the spouse's or one slip's print of Lee.r23 once was, each with a print of
    // its own; every print of the folder keeps its own file.
    const QByteArray lee = readFile(path("Lee.r23"));
    const QString slip = QString::number(s_t4Uid);
    const QStringList others
        = {"Lee_spouse.r23", "Lee_" + slip + ".r23", "Lee_spouse_" + slip + ".r23"};
    for (const QString &name : others)
        writeFile(path(name), lee);
    std::vector<EngineJob> jobs = {
        {path("Lee.r23"), out(), 0, 1},
        {path("Lee.r23"), out(), 0, 0, s_t4Uid},
        {path("Lee.r23"), out(), 0, 1, s_t4Uid},
    };
    for (const QString &name : others)
        jobs.push_back({path(name), out(), 0, 0});
    const std::vector<EngineResult> results = runEngine(jobs);
    QStringList paths;
    for (const EngineResult &result : results) {
        EXPECT_EQ(result.write, 0);
        paths.append(result.path);
    }
    EXPECT_EQ(paths.mid(0, 3),
        QStringList({out("Lee.pdf"),
            out("Lee.r23.form-" + slip + ".pdf"),
            out("Lee.r23.spouse-form-" + slip + ".pdf")}));
    QStringList names = outputFiles();
    names.sort();
    QStringList expected;
    for (const QString &path : paths)
        expected.append(QFileInfo(path).fileName());
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.removeDuplicates(), 0);
}

TEST_F(PrintEngine, the_page_header_line_is_left_out_when_asked)
{
    ASSERT_EQ(runEngine({path("Lee.r23"), out(), 0, 0, s_t5Uid, true}).write, 0);
    const QString text = pdfText(out(QStringLiteral("Lee.r23.form-%1.pdf").arg(s_t5Uid)));
    EXPECT_FALSE(text.contains("Quillora 2023"));
    // The form still says what it is.
    EXPECT_TRUE(text.contains("T5 - Statement of Investment Income"));
    EXPECT_TRUE(text.contains(QRegularExpression("Box 11\\b[^\\n]* 321\\.50")));
}

TEST_F(PrintEngine, the_client_letter_comes_first_when_the_flags_ask_for_it)
{
    struct Case
    {
        int flags;
        bool letter;
    };
    const Case cases[] = {{4, true}, {32, true}, {36, true}, {16, false}, {0, false}};
    std::vector<EngineJob> jobs;
    for (const Case &c : cases)
        jobs.push_back({path("Lee.r23"), out(QString::number(c.flags)), c.flags, 0, s_t4Uid});
    for (const Case &c : cases)
        ASSERT_TRUE(QDir(out()).mkpath(QString::number(c.flags)));
    const std::vector<EngineResult> results = runEngine(jobs);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].flags);
        ASSERT_EQ(results[i].write, 0);
        EXPECT_EQ(pdfPages(results[i].path), cases[i].letter ? 2 : 1);
        const QString first = pdfText(results[i].path, 1, 1);
        EXPECT_EQ(first.contains("Dear Ann Lee,"), cases[i].letter);
        if (!cases[i].letter)
            continue;
        EXPECT_TRUE(first.contains("Your 2023 income tax return"));
        EXPECT_TRUE(first.contains("Your refund for 2023 is $1,234.56 (line 48400)."));
        EXPECT_TRUE(first.contains("12 Maple Road"));
        EXPECT_TRUE(first.contains("Maple Tax Services"));
        EXPECT_FALSE(first.contains("Quillora 2023"));
        // The form follows on the next page.
        EXPECT_TRUE(pdfText(results[i].path, 2, 2).contains("52,000.00"));
    }
}

TEST_F(PrintEngine, the_client_letter_of_a_balance_owing)
{
    ASSERT_EQ(runEngine({path("Poe.r23"), out(), 36}).write, 0);
    const QString letter = pdfText(out("Poe.pdf"), 1, 1);
    EXPECT_TRUE(letter.contains("Dear Cal Poe,"));
    EXPECT_TRUE(letter.contains("Your balance owing for 2023 is $43,800.66 (line 48500)."));
    EXPECT_FALSE(letter.contains("refund"));
}

TEST_F(PrintEngine, barcode_symbols_of_the_block_are_drawn_on_the_t1_page_only)
{
    const QByteArray saved = readFile(path("Lee.r23"));
    struct Case
    {
        const char *name;
        int recordSize;
        std::vector<int> statementSizes;
        size_t symbols;
    };
    // Up to 900 bytes a symbol; each statement record gets symbols of its own.
    const Case cases[] = {
        {"none", 0, {}, 0},
        {"small", 500, {}, 1},
        {"exactly one symbol", 900, {}, 1},
        {"split in three", 2000, {}, 3},
        {"with statements", 100, {50, 950}, 4},
    };
    std::vector<EngineJob> jobs;
    for (const Case &c : cases) {
        const QString file = path(QStringLiteral("barcode %1.r23").arg(c.name));
        if (c.recordSize == 0) {
            writeFile(file, saved);
        } else {
            std::vector<QByteArray> statements;
            for (int size : c.statementSizes)
                statements.push_back(barcodeData(size));
            writeFile(file, withBarcode(saved, barcodeData(c.recordSize), statements));
        }
        jobs.push_back({file, out(), 0, 0, s_t1Uid});
    }
    // The slip of the same file: no barcode off the T1.
    jobs.push_back({path("barcode small.r23"), out(), 0, 0, s_t4Uid});
    const std::vector<EngineResult> results = runEngine(jobs);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].read, "0");
        ASSERT_EQ(results[i].write, 0);
        const std::vector<int> pages = pdfImagePages(results[i].path);
        EXPECT_EQ(pages.size(), cases[i].symbols);
        for (int page : pages)
            EXPECT_EQ(page, 1);
        // The T1's lines still print after the symbols.
        EXPECT_TRUE(pdfText(results[i].path).contains("1,234.56"));
    }
    ASSERT_EQ(results.back().write, 0);
    EXPECT_TRUE(pdfImagePages(results.back().path).empty());
}

TEST_F(PrintEngine, the_barcode_records_the_program_saves_are_read_and_drawn)
{
    // A return that may file by barcode, with a rental and a business statement: the block the
    // program writes holds the T1 record and two statement records, framed by their lengths. A
    // resident's return, which carries its rental statement.
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family.getCurIndvTaxData();
    startEligibleReturn(*filer, Province::ON);
    setText(filer->firstForm(Form::T776, true), "fld_businessname", "bbbbbbbb Rentals");
    filer->firstForm(Form::T2125, true);
    ASSERT_TRUE(filer->IsGeneralBarcodeEligible());
    const QString file = path(QStringLiteral("eligible.r23"));
    ASSERT_EQ(family.saveToFile(file), 0);

    // The symbols the block needs: up to 900 bytes each, every record its own.
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, true);
    filer->WriteBarcode(true, ar);
    buffer.close();
    size_t symbols = 0;
    int records = 0;
    for (int at = 0; at + 4 <= block.size();) {
        const qint32 length = qFromLittleEndian<qint32>(block.constData() + at);
        at += 4;
        if (records == 1) { // the statement count after the T1 record
            ASSERT_EQ(length, 2);
            ++records;
            continue;
        }
        ASSERT_GT(length, 0);
        symbols += size_t((length + 899) / 900);
        at += length;
        ++records;
    }
    ASSERT_EQ(records, 4);
    ASSERT_TRUE(readFile(file).contains(block));

    const EngineResult result = runEngine({file, out(), 0, 0, uniqueIdOfForm(*filer, Form::T1)});
    ASSERT_EQ(result.read, "0");
    ASSERT_EQ(result.write, 0);
    const std::vector<int> pages = pdfImagePages(result.path);
    EXPECT_EQ(pages.size(), symbols);
    for (int page : pages)
        EXPECT_EQ(page, 1);
}

namespace {

// The numbers the pages of a person's forms print on each line that opens with a line code
// (after its number, if any): amounts in cents, counts as they stand. The person's pages are those
// whose header line names them; percentages are left out.
struct PrintedLine
{
    std::vector<qint64> cents;
    std::vector<qint64> counts;
};

std::multimap<QString, PrintedLine> printedLinesOf(const QString &text, const QString &name)
{
    static const QRegularExpression opening(
        QStringLiteral("^\\s*(?:[0-9]{1,3}[a-z]?\\s+)?([0-9]{4,5})\\s+\\S"));
    static const QRegularExpression amount(
        QStringLiteral("^(-?)([0-9]{1,3}(?:,[0-9]{3})*)\\.([0-9]{2})$"));
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression columns(QStringLiteral("\\s{2,}"));
    std::multimap<QString, PrintedLine> lines;
    for (const QString &page : text.split(QLatin1Char('\f'))) {
        const QStringList rows = page.split(QLatin1Char('\n'));
        const auto header = std::find_if(
            rows.begin(), rows.end(), [](const QString &row) { return !row.trimmed().isEmpty(); });
        if (header == rows.end() || !header->contains(QLatin1String("Quillora 2023"))
            || !header->contains(QStringLiteral("   %1   ").arg(name)))
            continue;
        for (const QString &row : rows) {
            const QRegularExpressionMatch code = opening.match(row);
            if (!code.hasMatch())
                continue;
            PrintedLine line;
            for (const QString &token : row.mid(code.capturedEnd(1)).split(columns)) {
                const QString cell = token.trimmed();
                const QRegularExpressionMatch m = amount.match(cell);
                if (m.hasMatch()) {
                    const qint64 cents = m.captured(2).remove(QLatin1Char(',')).toLongLong() * 100
                        + m.captured(3).toLongLong();
                    line.cents.push_back(m.captured(1).isEmpty() ? cents : -cents);
                } else if (count.match(cell).hasMatch()) {
                    line.counts.push_back(cell.toLongLong());
                }
            }
            lines.emplace(code.captured(1), line);
        }
    }
    return lines;
}

// One line of a barcode record's free part, "<code><value>" with "&" before a value below zero,
// read by the codes the paper prints (5 digits, 4 for a few): the code and the value as a number,
// or no code when the paper prints none of the codes it may open with.
struct BarcodeLine
{
    QString code;
    qint64 value = 0;
};

BarcodeLine readBarcodeLine(
    const QByteArray &item, const std::multimap<QString, PrintedLine> &printed)
{
    for (int length : {5, 4}) {
        const QString code = QString::fromLatin1(item.left(length));
        if (!printed.count(code))
            continue;
        QByteArray digits = item.mid(length);
        const bool negative = digits.startsWith('&');
        const qint64 value = (negative ? digits.mid(1) : digits).toLongLong();
        return {code, negative ? -value : value};
    }
    return {};
}

// Whether the paper prints the value beside the code: as an amount in whole dollars (cut) or in
// cents, as a count, or as the total of the line over the forms that each print it.
bool printsValue(const std::multimap<QString, PrintedLine> &printed, const BarcodeLine &line)
{
    qint64 total = 0;
    const auto [first, last] = printed.equal_range(line.code);
    for (auto it = first; it != last; ++it) {
        const PrintedLine &row = it->second;
        for (qint64 cents : row.cents) {
            if (line.value == cents || line.value == cents / 100)
                return true;
        }
        if (std::find(row.counts.begin(), row.counts.end(), line.value) != row.counts.end())
            return true;
        if (!row.cents.empty())
            total += row.cents.back();
    }
    return line.value == total || line.value == total / 100;
}

} // namespace

// Every stored return, and the returns whose barcode once carried other than their paper: each
// line of a person's barcode T1 record whose code the person's pages print carries the amount
// printed there, and a PPIP line the T1 prints with an amount is in it. The stored returns'
// numbers, most of them individual tax numbers the barcode does not take, are made social
// insurance numbers for it; a return of a person who left Canada in 2023 prints no barcode.
TEST_F(PrintEngine, the_barcode_carries_each_line_as_the_paper_prints_it)
{
    struct Printed
    {
        QString name;
        QStringList people;
        std::vector<QByteArray> records;
    };
    std::vector<Printed> printed;
    std::vector<EngineJob> jobs;
    const auto print = [&](const QString &name, CFamilyTaxData &family) {
        family.Calculate(-1, nullptr);
        Printed entry {name, {}, {}};
        for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
            IndividualTaxData *person = family._getIndvTaxData(index);
            auto *t1 = person ? dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false))
                              : nullptr;
            if (!t1 || !person->IsGeneralBarcodeEligible())
                continue;
            CMemoryBlock block;
            person->GenerateT1Barcode(block);
            entry.people << t1->fld_FirstName.value.toQString() + ' '
                    + t1->fld_LastName.value.toQString();
            entry.records.push_back(block.bytes());
        }
        const QString file = path(QStringLiteral("paper ") + name);
        ASSERT_EQ(family.saveToFile(CString(file), 2), 0) << name.toStdString();
        ASSERT_TRUE(QDir(out()).mkpath(name));
        jobs.push_back({file, out(name)});
        printed.push_back(entry);
    };

    const QDir stored(QStringLiteral(STORED_RETURNS_DIR));
    for (const QString &name :
        stored.entryList({QStringLiteral("*.r23")}, QDir::Files, QDir::Name)) {
        int result = -1;
        std::unique_ptr<CFamilyTaxData> family(
            CFamilyTaxData::serializeFromFile(CString(stored.filePath(name)), result));
        ASSERT_TRUE(family) << name.toStdString();
        for (const auto &[index, number] : {std::pair(CFamilyTaxData::FilerIndex, "123456782"),
                 std::pair(CFamilyTaxData::SpouseIndex, "130692544")}) {
            IndividualTaxData *person = family->_getIndvTaxData(index);
            if (auto *t1 = person
                    ? dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false))
                    : nullptr)
                t1->fld_SinNum = number;
        }
        print(name, *family);
    }
    for (const auto &[name, build] :
        {std::pair("partnership beside a T4.r23", &buildPartnershipBesideT4Return),
            std::pair("Quebec PPIP.r23", &buildQuebecPpipReturn),
            std::pair("typed PPIP.r23", &buildTypedPpipReturn)}) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        build(family);
        print(QString::fromLatin1(name), family);
    }

    const std::vector<EngineResult> results = runEngine(jobs);
    int linesCompared = 0;
    for (size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(printed[i].name.toStdString());
        ASSERT_EQ(results[i].write, 0);
        const QString text = pdfText(results[i].path);
        for (int p = 0; p < printed[i].people.size(); ++p) {
            SCOPED_TRACE(printed[i].people[p].toStdString());
            const std::multimap<QString, PrintedLine> lines
                = printedLinesOf(text, printed[i].people[p]);
            const QByteArray &record = printed[i].records[size_t(p)];
            ASSERT_TRUE(record.endsWith("-EOD"));
            // The free part follows the fixed items.
            const QByteArray free = record.mid(485, record.size() - 485 - 4);
            QSet<QString> carried;
            for (const QByteArray &item : free.split('-')) {
                const BarcodeLine line = readBarcodeLine(item, lines);
                if (line.code.isEmpty())
                    continue;
                carried << line.code;
                ++linesCompared;
                EXPECT_TRUE(printsValue(lines, line)) << "barcode " << item.constData();
            }
            for (const char *ppip : {"31205", "31210", "31215"}) {
                const auto [first, last] = lines.equal_range(QLatin1String(ppip));
                const bool filled = std::any_of(first, last, [](const auto &row) {
                    return std::any_of(row.second.cents.begin(),
                        row.second.cents.end(),
                        [](qint64 cents) { return cents != 0; });
                });
                EXPECT_TRUE(!filled || carried.contains(QLatin1String(ppip))) << ppip;
            }
        }
    }
    // The stored returns' barcodes carry some hundreds of printed lines between them.
    EXPECT_GT(linesCompared, 100);
}

TEST_F(PrintEngine, return_files_the_engine_cannot_take_give_their_codes_and_no_pdf)
{
    const QByteArray saved = readFile(path("Lee.r23"));
    QByteArray newer = saved;
    qToLittleEndian<qint32>(qint32(FileVersion::Current + 1), newer.data());
    QByteArray noMarker = saved;
    noMarker[noMarker.indexOf(QByteArray(8, 'b')) + 3] = 'c';
    // A barcode length that reaches into the closing marker puts the reader out of step.
    const QByteArray overlong = saved.left(saved.indexOf(QByteArray(8, 'b')) + 8) + le32(5)
        + saved.mid(saved.indexOf(QByteArray(8, 'b')) + 12);

    struct Case
    {
        const char *name;
        QByteArray bytes; // null: no file at all
        const char *read;
    };
    const Case cases[] = {
        {"missing", QByteArray(), "1"},
        {"empty", QByteArray(""), "2"},
        {"truncated", saved.left(saved.size() / 2), "2"},
        {"not a return", QByteArray("plain text, not a return file at all"), "2"},
        {"newer", newer, "3"},
        {"marker out of step", noMarker, "2"},
        {"barcode length past the marker", overlong, "2"},
    };
    std::vector<EngineJob> jobs;
    for (const Case &c : cases) {
        const QString file = path(QStringLiteral("bad %1.r23").arg(c.name));
        if (!c.bytes.isNull())
            writeFile(file, c.bytes);
        jobs.push_back({file, out()});
    }
    jobs.push_back({s_dir->path(), out()}); // a folder is no file
    const std::vector<EngineResult> results = runEngine(jobs);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(results[i].read, cases[i].read);
        EXPECT_EQ(results[i].write, 3);
        EXPECT_TRUE(results[i].path.isEmpty());
    }
    EXPECT_EQ(results.back().read, "1");
    EXPECT_TRUE(outputFiles().isEmpty());
}

TEST_F(PrintEngine, a_failed_write_gives_its_code_and_leaves_no_file)
{
    const QString missingFolder = out("no such folder");
    writeFile(out("a file"), "x");
    // The PDF's name is taken by a folder: the rename fails after the PDF was written.
    ASSERT_TRUE(QDir(out()).mkpath("taken/Lee.pdf"));

    struct Case
    {
        const char *name;
        EngineJob job;
        const char *read;
        int write;
    };
    const Case cases[] = {
        {"output folder missing", {path("Lee.r23"), missingFolder}, "0", 1},
        {"output folder is a file", {path("Lee.r23"), out("a file")}, "0", 1},
        {"no output folder given", {path("Lee.r23"), QString()}, "0", 1},
        {"name taken by a folder", {path("Lee.r23"), out("taken")}, "0", 1},
        {"spouse of a single return", {path("Poe.r23"), out(), 0, 1}, "0", 2},
        {"no such unique id", {path("Lee.r23"), out(), 0, 0, 987654}, "0", 2},
        {"negative unique id", {path("Lee.r23"), out(), 0, 0, -1}, "0", 2},
        {"write before read", {QStringLiteral("-"), out()}, "none", 3},
    };
    std::vector<EngineJob> jobs;
    for (const Case &c : cases)
        jobs.push_back(c.job);
    const std::vector<EngineResult> results = runEngine(jobs);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(results[i].read, cases[i].read);
        EXPECT_EQ(results[i].write, cases[i].write);
        EXPECT_TRUE(results[i].path.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    QStringList left = outputFiles();
    left.sort();
    EXPECT_EQ(left, (QStringList {"a file", "taken"}));
    EXPECT_EQ(QDir(out("taken")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"Lee.pdf"});
}

// A resident of the province with employment income of 60,000, calculated and saved.
QString savedResidentReturn(const QString &file, ENUMTYPE_PROVINCE province)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 60000.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// The 428's rates print as the form states them: 60,000 falls in the second bracket of both
// provinces (ON428 9.15 %, MB428 12.75 %), and the credits' rates are the lowest (5.05 %, 10.8 %).
TEST_F(PrintEngine, a_resident_428_prints_its_rates_as_the_form_states_them)
{
    const struct
    {
        ENUMTYPE_PROVINCE province;
        const char *file;
        // Each rate's line as its paper prints it: the form's own number, then the words.
        const char *taxRate;
        const char *creditRateCaption;
        const char *creditRate;
    } cases[] = {
        {Province::ON,
            "On.r23",
            "5 Provincial tax rate 9.15%",
            "Ontario non-refundable tax credit rate",
            "45 Ontario non-refundable tax credit rate 5.05%"},
        {Province::MB,
            "Mb.r23",
            "5 Provincial tax rate 12.75%",
            "Manitoba non-refundable tax credits rate",
            "52 Manitoba non-refundable tax credits rate 10.8%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const EngineResult result
            = runEngine({savedResidentReturn(path(c.file), c.province), out()});
        ASSERT_EQ(result.write, 0);
        const QString text = pdfText(result.path);
        EXPECT_EQ(lineWith(text, "Provincial tax rate"), QLatin1String(c.taxRate));
        EXPECT_EQ(lineWith(text, QLatin1String(c.creditRateCaption)), QLatin1String(c.creditRate));
        if (c.province == Province::ON) {
            // Line 69 says what it holds when T2203 shares the tax out.
            EXPECT_TRUE(lineWith(text, "Line 62 plus line 68").contains("with Form T2203"));
        }
        // Nothing on lines 31600 and 45200: their worksheets, with their maximums, stay off.
        EXPECT_FALSE(text.contains("Worksheet for line 31600"));
        EXPECT_FALSE(text.contains("Worksheet for line 45200"));
        EXPECT_FALSE(text.contains("Maximum supplement"));
    }
}

// NB428's low-income reduction at 20,400: line 81 is the amount 20,400 - 20,385 = 15.00 that the
// rate of line 82 applies to, printed as an amount and not as a rate of 15 %.
TEST_F(PrintEngine, the_amount_a_rate_applies_to_prints_as_an_amount)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NB);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 20400.0);
    family.Calculate(-1, nullptr);
    const QString file = path("Nb.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    const QString reduction = text.mid(text.indexOf("Line 79 minus line 80"));
    EXPECT_TRUE(lineWith(reduction, "Line 79 minus line 80").endsWith(QLatin1String(" 15.00")));
}

// Each amount prints to the cent as the program shows it: the short decimal the double stands
// for, halves away from zero, a comma before each group of three digits and the sign ahead.
// Every other slip is typed by the person, its record holding the marks after its fields: the
// slips print alike.
TEST_F(PrintEngine, amounts_print_to_the_cent_with_their_thousands_and_sign)
{
    struct Case
    {
        double stored;
        const char *printed;
    };
    const Case cases[] = {
        {7.0, "7.00"},
        {100.0, "100.00"},
        {1000.0, "1,000.00"},
        {123456.0, "123,456.00"},
        {1234567.891, "1,234,567.89"},
        {987654321.5, "987,654,321.50"},
        // Held as 10809.75499...: the decimal it stands for, half up.
        {10809.755, "10,809.76"},
        {999.995, "1,000.00"},
        {-2500.5, "-2,500.50"},
        {-0.125, "-0.13"},
        {-1234567.0, "-1,234,567.00"},
    };
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    bool typed = false;
    for (const Case &c : cases) {
        CTaxData_Form *slip = filer->NewSlipData(Slip::T4, 0, 0)->data;
        ASSERT_TRUE(
            typed ? typeAmount(slip, "box_14", c.stored) : setAmount(slip, "box_14", c.stored));
        typed = !typed;
    }
    const QString file = path("Amounts.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    // The slips print in the order they were entered, each its box 14 on a line of its own.
    QStringList printed;
    const QRegularExpression box14(QStringLiteral("^\\s*Box 14 Employment income\\s+(\\S+)\\s*$"),
        QRegularExpression::MultilineOption);
    for (auto match = box14.globalMatch(pdfText(result.path)); match.hasNext();)
        printed << match.next().captured(1);
    QStringList expected;
    for (const Case &c : cases)
        expected << QString::fromLatin1(c.printed);
    EXPECT_EQ(printed, expected);
}

// The share of "Other" on T2203 line 7 prints as the percentage it is (1.5344 %), not as the
// 0.02 that two saved places left of 0.015344.
TEST_F(PrintEngine, the_t2203_share_of_other_prints_as_its_percentage)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    CTaxData_Form *t2203 = filer->GetFormData(Form::T2203, true);
    ASSERT_NE(t2203, nullptr);
    ASSERT_TRUE(setAmount(t2203, "fld_part2_6", 10000.0));
    ASSERT_TRUE(setAmount(t2203, "fld_part2_7", 0.015344));
    const QString file = path("Other.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    EXPECT_TRUE(lineWith(pdfText(result.path), "allocated to 'Other' on line")
                    .endsWith(QLatin1String(" 1.5344%")));
}

// A non-resident who does not elect under section 217: a T4 of 30,000 from Ontario with nothing
// deducted, and 30,000 of employment income abroad on Schedule A; T2203 with it.
QString savedNonElectorReturn(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    auto *t4 = dynamic_cast<CSlipData_T4 *>(filer->NewSlipData(Slip::T4, 0, 0)->data);
    EXPECT_NE(t4, nullptr);
    t4->box_14 = 30000.0;
    t4->box_prov = Province::ON;
    EXPECT_NE(filer->GetFormData(Form::T2203, true), nullptr);
    EXPECT_TRUE(setAmount(filer->GetFormData(Form::SCHA_B, true), "fld_OutNetEmpInc", 30000.0));
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// The developer's test return holds one of every federal form, each filled with test values: the
// engine reads every record with the reader classes generated from the program's own forms and
// prints them all, so no form's layout has drifted from what the program stores.
TEST_F(PrintEngine, the_test_return_with_every_form_reads_and_prints_whole)
{
    const QString testReturn = path("testprint.r23");
    TabWndApp::createTestPrintFile(testReturn);
    ASSERT_TRUE(QFileInfo(testReturn).size() > 0);

    const EngineResult result = runEngine({testReturn, out()});
    EXPECT_EQ(result.read, "0");
    EXPECT_EQ(result.write, 0);
    ASSERT_EQ(result.path, out("testprint.pdf"));

    const QString text = pdfText(out("testprint.pdf"));
    EXPECT_FALSE(text.contains("could not be printed"));
    // Retired data the program keeps for older files has no printed form.
    EXPECT_FALSE(text.contains("Retired"));
    for (const char *form : {"T1 (5013-R)", "Schedule 3", "T2203", "T1159"})
        EXPECT_TRUE(text.contains(QLatin1String(form))) << form;
}

// The text of one form of one person's return: from its title to the next page of another form.
QString formText(const QString &text, const QString &title)
{
    const int start = text.indexOf(title);
    if (start < 0)
        return QString();
    QString form;
    for (const QString &line : text.mid(start).split('\n')) {
        if (line.contains(QLatin1String("Quillora 2023")) && !line.contains(title))
            break;
        form += line + '\n';
    }
    return form;
}

QString t1Text(const QString &text)
{
    // "T1 (5013-R)" of a non-resident, "T1 (5006-R)" of an Ontario resident.
    return formText(text, QStringLiteral("T1 (50"));
}

// A printed form's words as one text: each line without the amounts at its end, so that a
// caption the paper wraps beside its amount reads whole.
QString printedWords(const QString &form)
{
    static const QRegularExpression amounts(QStringLiteral("(\\s{3,}-?[\\d,.]+%?)+\\s*$"));
    QStringList words;
    for (QString line : form.split('\n'))
        words << line.remove(amounts);
    return words.join(' ').simplified();
}

// Lines a printed form must hold, each by its caption and ending in its amount ("" for a
// heading), and texts it must not hold.
using PrintedLines = std::vector<std::pair<const char *, const char *>>;

void expectPrinted(
    const QString &form, const PrintedLines &lines, const std::vector<const char *> &absent)
{
    for (const auto &[caption, amount] : lines) {
        const QString line = lineWith(form, QLatin1String(caption));
        EXPECT_FALSE(line.isEmpty()) << caption;
        EXPECT_TRUE(line.endsWith(QLatin1String(amount))) << line.toStdString();
    }
    for (const char *left : absent)
        EXPECT_FALSE(form.contains(QLatin1String(left))) << left << "\n" << form.toStdString();
}

// An Ontario resident with a T4 of 30,000 pensionable earnings (none when nothing was deducted),
// employed in Quebec for QPP, and business income, calculated and saved.
QString savedCppReturn(const QString &file,
    bool quebec,
    double deducted,
    double business,
    ENUMTYPE_PROVINCE province = Province::ON)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    if (deducted > 0.0) {
        auto *t4 = dynamic_cast<CSlipData_T4 *>(filer->NewSlipData(Slip::T4, 0, 0)->data);
        EXPECT_NE(t4, nullptr);
        t4->box_14 = 30000.0;
        t4->box_26 = 30000.0;
        if (quebec) {
            t4->box_prov = Province::QC;
            t4->box_17 = deducted;
        } else {
            t4->box_16 = deducted;
        }
    }
    if (business > 0.0) {
        auto *t2125 = dynamic_cast<TaxData_T2125_New *>(filer->firstForm(Form::T2125, true));
        EXPECT_NE(t2125, nullptr);
        t2125->fld_IsBusiOrProf = 0;
        t2125->m_wsBusiSales.fld_ws_a = business;
    }
    family.Calculate(-1, nullptr);
    EXPECT_TRUE(filer->HasForm(quebec ? Form::RC381 : Form::SCH8_14));
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// Schedule 8 and RC381 print the parts that apply: an employee's contributions leave out the
// parts for self-employment, whose lines the calculation fills all the same (an overpayment of
// 392.70 puts -785.40 on Schedule 8 line 25). 2023: 30,000 - 3,500 = 26,500 earnings subject
// to contributions, CPP 5.95 % = 1,576.75, QPP 6.4 % = 1,696.00; self-employment 11.9 %, of which
// 4.95 / 5.95 is the base part and half of that the employer's share.
TEST_F(PrintEngine, schedule_8_and_rc381_print_only_the_parts_that_apply)
{
    const struct
    {
        const char *name;
        bool quebec;
        double deducted;
        double business;
        PrintedLines lines;
        std::vector<const char *> absent;
        const char *line44800;
        ENUMTYPE_PROVINCE province = Province::ON;
    } cases[] = {
        {"employee, CPP overpaid",
            false,
            1969.45,
            0.0,
            {{"Line 12 minus line 13", "392.70"}, {"Enter this amount on line 30800", "1,311.75"}},
            {"Part 4", "Part 5", "785.40", "self-employment"},
            "392.70"},
        {"employee with business income",
            false,
            1576.75,
            10000.0,
            {{"Part 5 - CPP contributions on self-employment", ""},
                {"Pensionable net self-employment earnings (*prorated", "10,000.00"},
                {"Multiply the amount from line 22 by 11.9%", "1,190.00"}, // 10,000 x 11.9 %
                {"Amount from line 25, in dollars and cents", "1,190.00"},
                {"Amount from line 44 X 83.1933% =", "990.00"}, // 1,190 x 4.95 / 5.95
                {"Add lines 46 and 47", "695.00"}, // 200 enhanced + 495 half of the base
                {"Add lines 49 and 50", "495.00"}},
            {"Part 4", "Part 5a"},
            nullptr},
        {"business income alone",
            false,
            0.0,
            10000.0,
            {{"Part 4 - CPP contributions on self-employment", ""},
                {"Line 3 minus line 4", "6,500.00"},
                {"Multiply line 5 by line 6", "773.50"}, // 6,500 x 11.9 %
                {"Multiply the amount from line 8 by 50%", "321.75"}, // 643.50 base / 2
                {"Add lines 9 and 10", "451.75"}}, // 130.00 enhanced + 321.75
            {"Part 3", "Part 5"},
            nullptr},
        // 55,000 - 3,500 = 51,500 at 11.9 % = 6,128.50, of which 51,500 x 9.9 % = 5,098.50 base.
        {"business income alone in BC",
            false,
            0.0,
            55000.0,
            {{"Part 4 - CPP contributions on self-employment", ""},
                {"Line 3 minus line 4", "51,500.00"},
                {"Multiply line 5 by line 6", "6,128.50"},
                {"Multiply the amount from line 8 by 50%", "2,549.25"},
                {"Add lines 9 and 10", "3,579.25"}}, // 1,030.00 enhanced + 2,549.25
            {"Part 3", "Part 5", "Line 12 minus line 13"},
            nullptr,
            Province::BC},
        {"employee, QPP overpaid",
            true,
            1796.0,
            0.0,
            // Line 21 stands under its words, as lines 19 and 20 do: no CPP earnings, 0 + 0.
            {{"Add lines 45 and 48. Required total contributions", "1,696.00"},
                {"Add lines 19 and 20.", "0.00"}},
            // The form's instructions name parts 4a and 4b; their headings do not print. Part
            // 3's rules cite its own lines of the page before ("line 2", "line 10"), never the
            // same numbers of Part 4, which does not apply: no line says it does not apply.
            {"Part 4a - ", "Part 4b - ", "self-emp", "Does not apply"},
            "100.00"},
        {"employee in Quebec with business income",
            true,
            1696.0,
            10000.0,
            {{"Part 4 - CPP contributions on self-employment", ""},
                {"Multiply the amount from line 15 by 15.625", "26,500.00"},
                {"Multiply the amount from line 32 by 11.9%", "1,190.00"},
                {"Amount from line 54 X 83.1933% =", "990.00"},
                {"Add lines 56 and 57", "695.00"}},
            {"Part 4a - "},
            nullptr},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedCppReturn(file, c.quebec, c.deducted, c.business, c.province);
          });

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(results[i].write, 0);
        const QString text = pdfText(results[i].path);
        const QString form = formText(text,
            c.quebec ? QStringLiteral("RC381 - Inter-Provincial")
                     : QStringLiteral("Schedule 8 (5000-S8) - Canada"));
        ASSERT_FALSE(form.isEmpty());
        // Every return here has its Part 2 months, a count of them.
        EXPECT_TRUE(form.contains("Part 2 - Determine the number of months"));
        EXPECT_TRUE(lineWith(form, "number of months during which CPP applies").endsWith(" 12"))
            << lineWith(form, "number of months during which CPP applies").toStdString();
        if (c.quebec) {
            EXPECT_TRUE(
                lineWith(form, "number of months during which QPP applies").endsWith(" 12"));
        }
        expectPrinted(form, c.lines, c.absent);
        if (c.line44800) {
            EXPECT_EQ(lineWith(t1Text(text), "CPP or QPP overpayment"),
                QStringLiteral("151 44800 CPP or QPP overpayment (see line 30800 of the guide) %1")
                    .arg(QLatin1String(c.line44800)));
        }
    }
}

// A return with every form and every slip, each filled with test values and a few known ones:
// the paper reads as the pages do, under their captions and line codes, never under a field key.
TEST_F(PrintEngine, every_form_and_slip_prints_as_its_pages_read_with_no_field_key)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    family.CreateTestPrintFile();
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    for (ENUMTYPE_SLIP slipId = 1; slipId < Global_Slips_Num; ++slipId) {
        STRUCT_SLIPDATA_ITEM_2004 *slip = filer->NewSlipData(slipId, 0, 0);
        if (slip && slip->data)
            slip->data->FillTestPrintData();
    }
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(1, false));
    ASSERT_NE(t1, nullptr);
    t1->fld_101 = 52000.0;
    t1->fld_nMaritalStatus = 5;
    t1->fld_iProvSelfEmp = 9;
    // Ontario's tax rate, kept as a fraction.
    ASSERT_TRUE(setAmount(filer->GetFormData(24, false), "fld_tax_rate", 0.09));
    const QString file = path("everything.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);

    // Labels made of field keys: "fld_...", "Field 101", "Part 5 temp 38", "Ws 452 b 4".
    const QRegularExpression key(QStringLiteral("\\bfld_|\\bField \\d|\\b[Tt]emp\\b|\\b[Ww]s[_ ]"));
    for (const QString &line : text.split('\n'))
        EXPECT_FALSE(line.contains(key)) << line.simplified().toStdString();
    EXPECT_FALSE(text.contains("could not be printed"));

    // The T1 comes first, opening with the identification, its line codes in the form's order.
    const QString t1Part = t1Text(text);
    ASSERT_FALSE(t1Part.isEmpty());
    EXPECT_LT(text.indexOf("T1 (5013-R)"), text.indexOf("Schedule 3"));
    EXPECT_LT(t1Part.indexOf("Mailing Address"), t1Part.indexOf("Total Income"));
    // The milestones of the form's steps, each first printed after the one before; a line's
    // code follows the form's own number where the page prints one.
    const QRegularExpression code(
        QStringLiteral("^\\s*(?:\\d{1,3}\\s+)?(\\d{5})\\s"), QRegularExpression::MultilineOption);
    QStringList codes;
    for (auto match = code.globalMatch(t1Part); match.hasNext();)
        codes << match.next().captured(1);
    int last = -1;
    for (const char *milestone : {"10100",
             "15000",
             "23600",
             "26000",
             "30000",
             "33500",
             "35000",
             "42000",
             "43500",
             "48400",
             "48500"}) {
        const int at = codes.indexOf(QLatin1String(milestone));
        EXPECT_GT(at, last) << milestone;
        last = at;
    }
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.front(), "10100");

    // Amounts with thousands separators beside their line's code and caption; answers by text.
    EXPECT_EQ(lineWith(t1Part, "Employment income (box 14"),
        "1 10100 Employment income (box 14 of all T4 slips) 52,000.00");
    EXPECT_EQ(lineWith(t1Part, "Marital Status on December 31"),
        "Marital Status on December 31 of tax year Single");
    // The question prints whole, its answer beside its first line.
    EXPECT_EQ(lineWith(t1Part, "please enter the province"),
        "If you were self-employed in tax year, please enter the province or Ontario");
    EXPECT_EQ(lineWith(t1Part, "territory of self-employment"), "territory of self-employment:");
    EXPECT_EQ(lineWith(text, "Jurisdiction"), "Jurisdiction Non-resident");
    // Rows cite the line codes the paper shows, as the 2023 form words them.
    EXPECT_TRUE(lineWith(t1Part, "Surtax for non-residents")
                    .startsWith("Surtax for "
                                "non-residents and deemed residents of Canada: calculate 48%"));
    EXPECT_FALSE(lineWith(t1Part, "of the amount on line 42900").isEmpty());
    EXPECT_FALSE(lineWith(t1Part,
        "Minus: $2,635 or 3 % of line 23600 of your return, whichever is "
        "less")
                     .isEmpty());
    EXPECT_FALSE(lineWith(t1Part, "(use the Federal Worksheet)").isEmpty());
    // The line worksheets follow the T1's pages, under their lines.
    EXPECT_GT(t1Part.indexOf("Worksheet for line 14500"), t1Part.indexOf("48500"));
    // A rate as a percentage (the test value is the fraction 0.5); slips by their boxes, their
    // province by name.
    EXPECT_EQ(lineWith(text, "Your share %"), "Your share % 50%");
    EXPECT_TRUE(text.contains(QRegularExpression("Provincial tax rate\\s+9%\\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("Box 14 Employment income\\s+102\\.00")));
    EXPECT_EQ(lineWith(text, "Province of employment:"), "Province of employment: Alberta");
    // T1159's chart cites its own lines 2 to 8, each caption on its line.
    const QString chart = text.mid(text.indexOf("depending on the amount on line 1"));
    EXPECT_TRUE(lineWith(chart, "Enter the amount on line 1.").startsWith("2 "));
    EXPECT_TRUE(lineWith(chart, "Line 2 minus line 3 (cannot be").startsWith("4 "));
    EXPECT_TRUE(lineWith(chart, "Multiply line 4 by line 5.").startsWith("6 "));
    EXPECT_TRUE(lineWith(chart, "Add lines 6 and 7.").startsWith("8 "));

    // The forms' own words print as their pages show them (the 2023 T2121 numbers the chart's
    // total 16, the 2023 T1206 sends line 8 to line 40424 "of your return").
    const std::pair<const char *, std::vector<const char *>> words[] = {
        {"T691 - Alternative",
            {"Part 1 - Adjusted taxable income and minimum amount (continued)",
                "(total of all amounts in box 41 of your T4 slips)",
                "Statement of Deferred Security Options Benefits) (Note 6)",
                "for a security received as a prospector or grubstaker",
                "claimed from partnerships that are tax shelters.",
                "losses claimed that were incurred prior to 2003.",
                "resource expenditures and depletion allowances.",
                "Capital gains deduction from line 25400 of your return (Note 17)",
                "Add lines 134 to 138. (Note 14)",
                "Allowable rate",
                "Unapplied net capital loss incurred before May 23, 1985",
                "Enter this amount on line 49 of this form.",
                "Net non-deducted capital losses"}},
        {"RC381 - Inter-Provincial",
            {"Deductions and tax credits for CPP contributions:",
                "If the amount from line 35 of the previous page is:",
                "- negative, complete Part 4a below.",
                "- positive, complete Part 4b below.",
                "CPP overpayment:",
                "(in dollars and cents) on line 44800 of your return.",
                "Tax credit for base CPP contributions on self-employment income and other",
                "Deductions for CPP contributions on self-employment income and other"}},
        {"T2121 - Statement",
            {"Expenses(enter only the business part)",
                "(amount 16 of Chart A)",
                "Capital cost allowance(CCA).",
                "(amount 6F)",
                "List details of expenses: Expenses amounts",
                "(enter this on line 9943 of Part 5)"}},
        {"T1206 - Tax",
            {"if any of the following applies:",
                "you claimed a reserve on line C of your 2022 Form T1206.",
                "Use the TOSI-adjusted net income from line 6",
                "- the basic personal amount on line 30000 of your return",
                "- the Low-income individuals and families tax credit for Ontario",
                "Enter this amount on line 40424 of your return.",
                "TOSI-adjusted taxable income",
                "Federal disability tax credit",
                "Federal dividend tax credit on split income",
                "Add the amount from line 30 to line 41800 of return."}},
        {"T1-M - Moving",
            {"Enter this amount on line 21900 of your return.",
                "(keep all your receipts) - (continued)"}},
    };
    for (const auto &[title, texts] : words) {
        SCOPED_TRACE(title);
        const QString printed = printedWords(formText(text, QLatin1String(title)));
        ASSERT_FALSE(printed.isEmpty());
        for (const char *shown : texts)
            EXPECT_TRUE(printed.contains(QLatin1String(shown))) << shown;
    }
}

// A BC designer's T2125: professional fees of 55,000, one car driven 8,000 of 20,000 km with fuel
// of 3,000 (Chart A: 3,000 x 8,000 / 20,000 = 1,200), CCA on classes 10 (20,000 at 30 % =
// 6,000), 10.1 (10,000 at 30 % = 3,000) and 8 (5,000 at 20 % = 1,000); net income 55,000 -
// 1,200 - 10,000 = 43,800. t1139Part: -1 no T1139, 0 its Part 2, 1 its Part 5; days: T1139's
// amounts 2E and 2F, the days after the fiscal period and in it (none: 0).
QString savedDesignerReturn(
    const QString &file, int t1139Part, double leaseCharges, std::pair<int, int> days = {0, 0})
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::BC);
    auto *t2125 = dynamic_cast<TaxData_T2125_New *>(filer->firstForm(Form::T2125, true));
    EXPECT_NE(t2125, nullptr);
    t2125->fld_IsBusiOrProf = 1;
    t2125->m_wsProfFee.fld_ws_a = 55000.0;
    for (const auto &[key, value] :
        std::vector<std::pair<const char *, double>> {{"fld_chartA_1_1", 8000.0},
            {"fld_chartA_2_1", 20000.0},
            {"fld_chartA_3_1", 3000.0},
            {"fld_a_1_1", 10.0},
            {"fld_a_UCC1_1", 20000.0},
            {"fld_a_1_2", 10.1},
            {"fld_a_UCC1_2", 10000.0},
            {"fld_a_1_3", 8.0},
            {"fld_a_UCC1_3", 5000.0},
            {"fld_chartC_1_2", leaseCharges}})
        EXPECT_TRUE(setAmount(t2125, key, value)) << key;
    if (t1139Part >= 0) {
        t2125->fld_bT1139 = true;
        t2125->fld_ws_iPart1 = t1139Part;
        t2125->fld_2E = days.first;
        t2125->fld_2F = days.second;
    }
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// The T2125 prints what applies: a vehicle's Chart C only for a leased vehicle (its sales tax
// rate of 13 % stands in every slot), the T1139 part the return files, and the CCA classes as
// the numbers they are, their rates as the form states them. A professional's statement prints
// Part 2 alone, its kilometres and days as counts, and each line under the form's whole caption.
TEST_F(PrintEngine, the_t2125_prints_only_the_charts_and_parts_that_apply)
{
    const struct
    {
        const char *name;
        int t1139Part;
        double leaseCharges; // of the second vehicle
        int chartsC;
        PrintedLines lines;
        std::vector<const char *> absent;
        std::pair<int, int> days = {0, 0};
    } cases[] = {
        {"no T1139, no lease",
            -1,
            0.0,
            0,
            {{"Business use part: Line 1 / Line 2 * Line 12", "1,200.00"},
                {"Your net income (loss) (line Q minus line R)", "43,800.00"},
                {"Enter the kilometres you drove in the fiscal period to earn", "8,000"},
                {"Enter the total kilometres you drove in the fiscal period", "20,000"},
                {"Part 2 - Professional income", ""},
                {"Your share of line 9369 above, or the amount from box 20 or 120", "43,800.00"}},
            {"Part 2 Alternative",
                "Choose this option",
                "Part 5 - Changing back",
                "13%",
                "Part 1 - Business income",
                "Check this box",
                "T5013A"}},
        {"T1139 Part 2, a leased car",
            0,
            4000.0,
            1,
            {{"A Net income (loss) for your fiscal period", "43,800.00"},
                {"Choose this option if you use part 2",
                    "Choose this option if you use part 2 Yes"},
                {"2D Amount A minus amount 2C", "43,800.00"},
                {"Total lease charges incurred", "4,000.00"}},
            {"Part 5 - Changing back", "choose this option if using part 5", "Number of days"}},
        // 43,800 x 73 / 365 = 8,760.
        {"T1139 Part 2 for 73 of 365 days",
            0,
            0.0,
            0,
            {{"2E Number of days in 2023 that the business is carried on after", "73"},
                {"2F Number of days in 2023 that the business is carried on in the", "365"},
                {"B Amount 2D multiplied by amount 2G", "8,760.00"}},
            {"73.00", "365.00"},
            {73, 365}},
        {"T1139 Part 5",
            1,
            0.0,
            0,
            {{"H Net income (loss) for your first fiscal period", "43,800.00"},
                {"choose this option if using part 5", "choose this option if using part 5 Yes"}},
            {"Part 2 Alternative", "Choose this option if you use part 2"}},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedDesignerReturn(file, c.t1139Part, c.leaseCharges, c.days);
          });

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(pdfText(results[i].path),
            QStringLiteral("T2125 - Statement of Business or Professional Activities"));
        ASSERT_FALSE(form.isEmpty());
        EXPECT_EQ(form.count("Chart C - Eligible leasing costs"), c.chartsC);
        expectPrinted(form, c.lines, c.absent);
        // Area A's rows: the class, its UCC; further on the class again with its rate, claim
        // and closing UCC (20,000 x 30 % = 6,000, 10,000 x 30 % = 3,000, 5,000 x 20 % = 1,000),
        // under the columns' headings, without the boxes that mark a typed rate or claim.
        for (const char *row : {"10 20,000.00",
                 "10.1 10,000.00",
                 "8 5,000.00",
                 "10 30% 6,000.00 14,000.00",
                 "10.1 30% 3,000.00 7,000.00",
                 "8 20% 1,000.00 4,000.00"})
            EXPECT_TRUE(form.contains(QRegularExpression(
                QStringLiteral("\\n\\s*%1\\n").arg(QString::fromLatin1(row).replace(" ", "\\s+")))))
                << row;
        EXPECT_FALSE(form.contains(QRegularExpression("(^|\\s)(10\\.00|10\\.10|8\\.00)\\s")));
        EXPECT_FALSE(form.contains(QRegularExpression("\\so\\s")));
    }
}

// A return with T2209 foreign tax of 300 on 2,000 of non-business income, beside employment
// income of 60,000 (net income 60,000); the resident of BC also has 500 of foreign business tax
// on 5,000 of business income.
QString savedForeignTaxReturn(const QString &file, bool deemedResident)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, deemedResident ? Province::NonResident : Province::BC);
    if (deemedResident)
        dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false))->fld_177 = 2;
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 60000.0);
    auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(filer->firstForm(Form::T2209, true));
    EXPECT_NE(t2209, nullptr);
    t2209->fld_ws431.fld_ws_1_other = 300.0;
    t2209->fld_ws433.fld_ws_nbincome_other = 2000.0;
    if (!deemedResident) {
        t2209->fld_ws_434.fld_ws_4_other = 500.0;
        t2209->fld_ws_439.fld_ws_bsincome_other = 5000.0;
    }
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// T2209 prints each result under what it comes to, and always lines 3 and 11, which line 12 adds,
// with the lines each is worked from: line 11 0.00 where no business tax was paid, beside lines
// 4 and 7 (0.00) and 10 as the form works it: line 8 the basic federal tax 6,910.06 + line 6 0,
// line 9 line 3's 230.34, line 10 6,910.06 - 230.34 = 6,679.72. Basic federal tax on
// 60,000: 8,003.85 + 20.5 % x 6,641 = 9,365.26, less 15 % of the basic personal amount 15,000
// and of the employment amount 1,368 = 6,910.06. Line 2: 2,000 / 60,000 x 6,910.06 = 230.34;
// line 5: 5,000 / 60,000 x 6,910.06 = 575.84; line 11 the least of 500, 575.84 and
// 6,910.06 - 230.34; T2036 line 3: 300 - 230.34 = 69.66. A deemed resident has no T2036, and
// his line 5 of no business income is 0 / 60,000 x 6,910.06, its line 43900 0.00.
TEST_F(PrintEngine, the_t2209_prints_the_lines_line_12_adds_and_those_they_are_worked_from)
{
    const struct
    {
        const char *name;
        bool deemedResident;
        PrintedLines lines;
        std::vector<const char *> absent;
    } cases[] = {
        {"deemed resident",
            true,
            {{"Net foreign non-business income divided by net income, multiplied by", "230.34"},
                {"Enter the amount from line 1 or line 2, whichever is less.", "230.34"},
                {"Business income tax paid to a foreign country", "0.00"},
                {"Add lines 5 and 6", "0.00"},
                {"Line 8 minus line 9", "6,679.72"},
                {"Enter the amount from line 4, 7, or 10, whichever is less.", "0.00"},
                {"Add lines 3 and 11.", "230.34"}},
            {"T2036 - Provincial", "Provincial foreign tax credit"}},
        {"BC resident",
            false,
            {{"Net foreign non-business income divided by net income, multiplied by", "230.34"},
                {"Net foreign business income divided by net income, multiplied by", "575.84"},
                {"Enter the amount from line 4, 7, or 10, whichever is less.", "500.00"},
                {"Add lines 3 and 11.", "730.34"},
                {"T2036 - Provincial or Territorial Foreign Tax Credit", ""},
                {"Enter the amount from line 43100 of Form T2209.", "300.00"},
                {"Line 1 minus line 2 (if negative, enter '0')", "69.66"}},
            {}},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedForeignTaxReturn(file, c.deemedResident);
          });

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(results[i].write, 0);
        const QString form
            = formText(pdfText(results[i].path), QStringLiteral("T2209/T2036 (T2209)"));
        ASSERT_FALSE(form.isEmpty());
        expectPrinted(form, c.lines, c.absent);
        // Basic federal tax names its own amount only.
        EXPECT_EQ(lineWith(form, "Multiplied by: basic federal tax"),
            "Multiplied by: basic federal tax 6,910.06");
        // So does basic provincial tax, where T2036 prints: line 4 has its own caption.
        EXPECT_EQ(form.count(QLatin1String("Multiplied by: basic provincial tax")),
            c.deemedResident ? 0 : 1);
        // Each part's income stands above the net income it is divided by, 0.00 where the part
        // has none: the deemed resident's 43900 of no business income.
        QStringList rows;
        for (const QString &row : form.split('\n'))
            rows << row.simplified();
        for (const QString &income :
            {QStringLiteral("43300 Net foreign non-business income 2,000.00"),
                QStringLiteral("43900 Net foreign business income %1")
                    .arg(c.deemedResident ? "0.00" : "5,000.00")}) {
            const int at = rows.indexOf(income);
            ASSERT_GE(at, 0) << income.toStdString() << "\n" << form.toStdString();
            EXPECT_EQ(rows.value(at + 1), "Divided by: net income 60,000.00") << form.toStdString();
        }
    }
}

// Sets a form's field of any kind by key.
template <class Field, class Value>
void setField(CTaxData_Form *form, const std::string &key, Value value)
{
    auto *field = form ? dynamic_cast<Field *>(form->FindField(key.c_str())) : nullptr;
    ASSERT_NE(field, nullptr) << key;
    *field = value;
}

// Part A of a T778 for the two children of the coupled return (Cleo, born 2015-06-01, at 1 and
// Dan, born 2019-02-11, at 2): day care for Dan 4,000.00 and a camp for Cleo 1,500.00.
CTaxData_Form *childCareForm(IndividualTaxData &person)
{
    CTaxData_Form *t778 = person.GetFormData(Form::T778, true);
    EXPECT_NE(t778, nullptr);
    setField<CIntField>(t778, "fld_idxFullInfoDep_1", 1);
    setField<CIntField>(t778, "fld_idxFullInfoDep_2", 2);
    setField<CIntField>(t778, "fld_idxDep_1", 2);
    setText(t778, "fld_kid_org_1", "Little Oaks Daycare");
    setAmount(t778, "fld_kid_exp_1", 4000.0);
    setField<CIntField>(t778, "fld_idxDep_2", 1);
    setText(t778, "fld_kid_org_2", "Lakeside Camp");
    setAmount(t778, "fld_kid_weeks_2", 2.0);
    setAmount(t778, "fld_kid_exp_2", 1500.0);
    return t778;
}

// A Manitoba couple with their two children: Ann, the higher net income, claims in Part C for
// Bob's 10 weeks in hospital; Bob, not a student, claims in Part B. 2023 T778: line 4 = 8,000
// (Dan, born 2019) + 5,000 (Cleo, born 2015) = 13,000; line 67950 5,500.00, of which 4,000.00 for
// Dan (6 or younger) on line 67954; Bob's line 6 = 2/3 x 49,234.56 = 32,823.04, line 7 the least
// of 13,000, 5,500 and 32,823.04, less line 8, what Ann deducted; Ann's line 10 = 13,000 x 2.5 % =
// 325.00, line 11 10 weeks x 325 = 3,250.00, line 14 the less of 5,500 and 3,250.
QString savedManitobaCouple(const QString &file,
    int cleoHealth = _OneDependantInfoStru::HealthNone,
    int danHealth = _OneDependantInfoStru::HealthNone)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(family, Province::MB);
    family.getDepInfo().GetAt(0)->m_nInfirm = cleoHealth;
    family.getDepInfo().GetAt(1)->m_nInfirm = danHealth;
    IndividualTaxData *ann = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *bob = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    CTaxData_Form *higher = childCareForm(*ann);
    setField<CBoolField>(higher, "fld_bIsHigherIncome", 1);
    setField<CBoolField>(higher, "fld_Is_C", 1);
    setAmount(higher, "fld_week1", 10.0);
    childCareForm(*bob);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

TEST_F(PrintEngine, the_t778_names_the_children_and_prints_only_the_parts_that_apply)
{
    ASSERT_TRUE(QDir(out()).mkpath("ann"));
    ASSERT_TRUE(QDir(out()).mkpath("bob"));
    const QString file = savedManitobaCouple(path("Manitoba couple.r23"));
    const std::vector<EngineResult> results
        = runEngine({{file, out("ann")}, {file, out("bob"), 0, 1}});
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);
    const QString ann = formText(pdfText(results[0].path), QStringLiteral("T778 - Child Care"));
    const QString bob = formText(pdfText(results[1].path), QStringLiteral("T778 - Child Care"));
    ASSERT_FALSE(ann.isEmpty());
    ASSERT_FALSE(bob.isEmpty());

    for (const QString &form : {ann, bob}) {
        // The chart by the names and birth dates the record keeps; each payment by the first name.
        EXPECT_EQ(lineWith(form, "Cleo Lee"), "Cleo Lee 2015-06-01");
        EXPECT_EQ(lineWith(form, "Dan Lee"), "Dan Lee 2019-02-11");
        EXPECT_EQ(lineWith(form, "Little Oaks"), "Dan Little Oaks Daycare 4,000.00");
        EXPECT_EQ(lineWith(form, "Lakeside"), "Cleo Lakeside Camp 2 1,500.00");
        EXPECT_EQ(lineWith(form, "67950 "), "67950 Total 5,500.00");
        EXPECT_TRUE(lineWith(form, "Add lines 1 to 3.").endsWith(" 13,000.00"));
        // Nobody is a student here.
        EXPECT_FALSE(form.contains("Part D - Are you")) << form.toStdString();
        EXPECT_FALSE(form.contains("Line 15 multiplied")) << form.toStdString();
    }
    EXPECT_TRUE(lineWith(bob, "Enter your earned income.").endsWith(" 32,823.04"));
    // Line 8 is what Ann deducted: 5,500 - 3,250.
    EXPECT_TRUE(lineWith(bob, "Other person with the higher").endsWith(" 3,250.00"));
    EXPECT_TRUE(lineWith(bob, "Allowable deduction").endsWith(" 2,250.00"));
    EXPECT_FALSE(bob.contains("Part C")) << bob.toStdString();
    EXPECT_FALSE(bob.contains("2.5%")) << bob.toStdString();

    EXPECT_TRUE(ann.contains("Part C - Are you the person with the higher net income?"));
    // Each situation's box under its own text.
    EXPECT_TRUE(lineWith(ann, "c) was not capable of caring").endsWith(" Yes"));
    EXPECT_TRUE(lineWith(ann, "b) attended school").isEmpty());
    EXPECT_TRUE(lineWith(ann, "Line 4 (in Part B) X 2.5% =").endsWith(" 13,000.00 325.00"));
    EXPECT_TRUE(ann.contains(QRegularExpression("\\n11\\s+weeks\\s+10\\s+3,250\\.00\\n")));
    EXPECT_TRUE(lineWith(ann, "Allowable deduction: line 7").endsWith(" 3,250.00"));
}

// The lines after the one holding label, up to count of them.
QStringList linesAfter(const QString &text, const QString &label, int count)
{
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(label)) {
            QStringList after;
            for (int j = i + 1; j < lines.size() && after.size() < count; ++j)
                after << lines[j].simplified();
            return after;
        }
    }
    return {};
}

// Each answer prints where its caption says what it is. MB479's family income: Ann's column and
// Bob's on one line under the line's caption. Ann 52,000 + 1,234.56 + 321.50 - 3,250.00 child
// care = 50,306.06, Bob 48,000 + 1,234.56 + 321.50 - 2,250.00 = 47,306.06; with no repayments,
// UCCB or RDSP income lines 3 and 5 are line 1, line 6 97,612.12. T778 with Cleo disabled and Dan
// infirm (born 2019, no disability amount): line 1 8,000 for Dan, line 2 11,000 for Cleo, line 4
// 19,000.
TEST_F(PrintEngine, mb479_family_income_and_the_t778_chart_print_each_answer_under_its_caption)
{
    ASSERT_TRUE(QDir(out()).mkpath("plain"));
    ASSERT_TRUE(QDir(out()).mkpath("health"));
    const std::vector<EngineResult> results = runEngine({
        {savedManitobaCouple(path("Plain.r23")), out("plain")},
        {savedManitobaCouple(path("Health.r23"),
             _OneDependantInfoStru::HealthDisabled,
             _OneDependantInfoStru::HealthInfirm),
            out("health")},
    });
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);

    const QString credit = formText(pdfText(results[0].path), QStringLiteral("MB479"));
    ASSERT_FALSE(credit.isEmpty());
    EXPECT_EQ(lineWith(credit, "Net income amount from line 23600"),
        "1 Net income amount from line 23600 of the return 50,306.06 47,306.06");
    EXPECT_EQ(lineWith(credit, "Add lines 1 and 2."), "3 Add lines 1 and 2. 50,306.06 47,306.06");
    EXPECT_EQ(lineWith(credit, "Line 3 minus line 4"),
        "5 Line 3 minus line 4 (if negative, enter '0') 50,306.06 47,306.06");
    EXPECT_TRUE(lineWith(credit, "Add the amounts from line 5").endsWith(" 97,612.12"));
    // Neither a column's amount nor the form's line number stands alone on a line.
    EXPECT_FALSE(credit.contains(QRegularExpression("\\n\\s*([\\d,]+\\.\\d\\d|11)\\s*\\n")))
        << credit.toStdString();

    const QString chart = formText(pdfText(results[1].path), QStringLiteral("T778 - Child Care"));
    ASSERT_FALSE(chart.isEmpty());
    EXPECT_EQ(linesAfter(chart, "Cleo Lee 2015-06-01", 1), QStringList {"Disabled status Yes"});
    EXPECT_EQ(linesAfter(chart, "Dan Lee 2019-02-11", 1),
        QStringList {"Mental or Physically infirmity Yes"});
    EXPECT_FALSE(chart.contains(QRegularExpression("\\n\\s*Yes\\s*\\n"))) << chart.toStdString();
    EXPECT_TRUE(lineWith(chart, "Add lines 1 to 3.").endsWith(" 19,000.00"));
}

// A count prints as the whole number typed: RC269 12 months of CPP, Schedule 11 4 months
// part-time and 8 full-time, T1032 7 months married, T1-M's kilometres, Schedule 3's shares.
TEST_F(PrintEngine, counts_of_months_print_as_numbers)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 30000.0);
    CTaxData_Form *rc269 = filer->GetFormData(Form::RC269, true);
    setAmount(rc269, "fld_cpp_months", 12.0);
    CTaxData_Form *sch11 = filer->GetFormData(Form::SCH11, true);
    setField<CBoolField>(sch11, "fld_overwrite_ColBMonth", 1);
    setField<CBoolField>(sch11, "fld_overwrite_ColCMonth", 1);
    setAmount(sch11, "fld_ColB_Month", 4.0);
    setAmount(sch11, "fld_ColC_Month", 8.0);
    CTaxData_Form *t1032 = filer->GetFormData(Form::T1032, true);
    setField<CBoolField>(t1032, "fld_bOverwriteMonth", 1);
    setAmount(t1032, "fld_68030", 7.0);
    CTaxData_Form *t1m = filer->GetFormData(Form::T1M, true);
    setAmount(t1m, "fld_1", 120.0);
    setAmount(t1m, "fld_2", 10.0);
    CTaxData_Form *sch3 = filer->GetFormData(Form::SCH3, true);
    setAmount(sch3, "fld_107_numofshares_1", 100.0);
    setText(sch3, "fld_107_name_1", "Maple Corp");
    setAmount(sch3, "fld_107_disposition_1", 5000.0);
    setAmount(sch3, "fld_107_costbase_1", 3000.0);
    const QString text = printedText(family, "Months.r23");
    ASSERT_FALSE(text.isEmpty());

    const struct
    {
        const char *form;
        const char *caption;
        const char *count;
    } counts[] = {
        {"RC269", "number of months during which CPP applied", " 12"},
        // By their titles: the T1's lines name Schedule 11 and Form T1032 too.
        {"Schedule 11 (5000-S11)", "Months enrolled as a part-time student", " 4"},
        {"Schedule 11 (5000-S11)", "Months enrolled as a full-time student", " 8"},
        {"T1032 - ", "Number of months you were married", " 7"},
        {"T1-M", "Distance in kilometres between your old home", " 120"},
        // 120 - 10 kilometres.
        {"T1-M", "Line 1 minus line 2", " 110"},
        // 100 shares sold for 5,000.00 at a cost of 3,000.00: a gain of 2,000.00.
        {"Schedule 3 (", "Maple Corp", " 100 5,000.00 3,000.00 2,000.00"},
    };
    for (const auto &c : counts) {
        const QString line
            = lineWith(formText(text, QLatin1String(c.form)), QLatin1String(c.caption));
        EXPECT_TRUE(line.endsWith(QLatin1String(c.count))) << c.form << ": " << line.toStdString();
    }
}

// Counts print whole, never as amounts, beside the amounts they come to. PE428 2023: 19 months
// of young children (the chart's 12 + 7) x $100 = 1,900.00 on line 58230. T2222: each place of
// residence prints its answers beside the headings of their columns (its day counts: the tables
// test above). NU Schedule 11 2023: the federal months, 4 part-time and 8 full-time, 4 x $120 =
// 480.00 and 8 x $400 = 3,200.00. NU479 2023 at 75,000 with the supplement claimed: line 11 75,000
// - 60,000 = 15,000, x 2% = 300.00, capped at 255.12 on line 13; line 14 = 1,500.00 + 255.12 =
// 1,755.12.
TEST_F(PrintEngine, counts_print_as_whole_numbers_beside_the_amounts_they_come_to)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
    } cases[] = {{"pe", Province::PE}, {"nu", Province::NU}};
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              CFamilyTaxData family(MultiProvsTaxMgrMode_File);
              IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
              startSingleReturn(*filer, c.province);
              setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 75000.0);
              if (c.province == Province::PE) {
                  CTaxData_Form *pe428 = filer->GetFormData(Form::PE428, true);
                  setField<CBoolField>(pe428, "fld_YoungChild_Month_overwrite", 1);
                  setAmount(pe428, "fld_child_months_1", 12.0);
                  setAmount(pe428, "fld_child_months_2", 7.0);
                  setAmount(pe428, "fld_YoungChild_Month", 19.0);
                  CTaxData_Form *t2222 = filer->GetFormData(Form::T2222, true);
                  setText(t2222, "fld_AorB_1", "A");
                  setText(t2222, "fld_residence_1", "12 Tundra Road");
              } else {
                  CTaxData_Form *sch11 = filer->GetFormData(Form::SCH11, true);
                  setField<CBoolField>(sch11, "fld_overwrite_ColBMonth", 1);
                  setField<CBoolField>(sch11, "fld_overwrite_ColCMonth", 1);
                  setAmount(sch11, "fld_ColB_Month", 4.0);
                  setAmount(sch11, "fld_ColC_Month", 8.0);
                  filer->GetFormData(Form::NU_S11, true);
                  setField<CBoolField>(filer->GetFormData(Form::NU479, true), "fld_ApplyF6394", 1);
              }
              family.Calculate(-1, nullptr);
              EXPECT_EQ(family.saveToFile(file, 2), 0);
              return file;
          });
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);
    const QString pe = pdfText(results[0].path);
    const QString nu = pdfText(results[1].path);

    const QString pe428 = formText(pe, QStringLiteral("PE428 ("));
    EXPECT_TRUE(pe428.contains(QRegularExpression("\\n58229\\s+Number of months\\s+19\\n")))
        << pe428.toStdString();
    EXPECT_TRUE(lineWith(pe428, "58230").endsWith(" 1,900.00")) << pe428.toStdString();

    const QString t2222 = formText(pe, QStringLiteral("T2222 - Northern"));
    EXPECT_TRUE(lineWith(t2222, "1 Zone A or B").endsWith(" A")) << t2222.toStdString();
    EXPECT_TRUE(lineWith(t2222, "1 Street address or description of the location")
                    .endsWith(" 12 Tundra Road"))
        << t2222.toStdString();
    // The column headings no longer print run together over the answers.
    EXPECT_FALSE(t2222.contains("Zone A or B Enter your street address")) << t2222.toStdString();

    const QString schedule11 = formText(nu, QStringLiteral("NU(S11) ("));
    ASSERT_FALSE(schedule11.isEmpty()) << nu.toStdString();
    // The months, the rate and what they come to on the form's one line.
    EXPECT_TRUE(lineWith(schedule11, "Schedule 11 X $120 =").endsWith(" = 4 480.00"))
        << schedule11.toStdString();
    EXPECT_TRUE(lineWith(schedule11, "Schedule 11 X $400 =").endsWith(" = 8 3,200.00"))
        << schedule11.toStdString();

    const QString nu479 = formText(nu, QStringLiteral("NU479 ("));
    EXPECT_TRUE(lineWith(nu479, "Cost of living supplement: multiply line 11 by line 12")
                    .endsWith(" 255.12"))
        << nu479.toStdString();
    EXPECT_TRUE(lineWith(nu479, "63990").endsWith(" 1,755.12")) << nu479.toStdString();
}

// A count typed over the calculated one prints alone beside what it comes to, not the tick that
// lets it be typed. MB428-A 2023: line 8, 1 disabled dependant x $2,752 = 2,752.00; line 9, 2
// children x $2,752 = 5,504.00.
TEST_F(PrintEngine, a_typed_count_prints_without_the_tick_that_lets_it_be_typed)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::MB);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 30000.0);
    CTaxData_Form *benefit = filer->GetFormData(Form::MB428_A, true);
    ASSERT_NE(benefit, nullptr);
    setField<CBoolField>(benefit, "fld_60740_overwrite", 1);
    setAmount(benefit, "fld_60740", 1.0);
    setField<CBoolField>(benefit, "fld_60760_overwrite", 1);
    setAmount(benefit, "fld_60760", 2.0);
    family.Calculate(-1, nullptr);
    const QString file = path("Counts.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString form = formText(pdfText(result.path), QStringLiteral("MB428-A - "));
    ASSERT_FALSE(form.isEmpty());
    const std::pair<const char *, const char *> lines[] = {
        {"Number of disabled dependants X $2,752 =", "= 1 2,752.00"},
        {"Number of dependent children X $2,752 =", "= 2 5,504.00"},
    };
    for (const auto &[caption, ending] : lines) {
        const QString line = lineWith(form, QLatin1String(caption));
        EXPECT_TRUE(line.endsWith(QLatin1String(ending))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("Yes"))) << line.toStdString();
    }
}

// Iris Lee, a Manitoba renter born in 1950, single, with employment income of 20,000, rent of
// 9,600 for 12 months and medical expenses of 4,000 for herself.
QString savedManitobaSeniorRenter(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *iris = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*iris, Province::MB, "Iris", QDate(1950, 3, 14));
    setAmount(iris->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 20000.0);
    auto *t1 = dynamic_cast<TaxData_T1New *>(iris->GetFormData(Form::T1, false));
    EXPECT_NE(t1, nullptr);
    t1->m_medExpInfo.fld_medexp = 4000.0;
    // As typed on the medical expenses page: the file holds the mark after the block.
    t1->m_medExpInfo.fld_medexp.setTypedByPerson(true);
    CTaxData_Form *mb479 = iris->GetFormData(Form::MB479, true);
    setText(mb479, "fld_RentAddr_1", "5 Elm Street, Brandon");
    setAmount(mb479, "fld_RentPaid_1", 9600.0);
    setAmount(mb479, "fld_RentMonth_1", 12.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// The medical expense threshold prints its figures on every return, as the form works it from the
// net income, and the MB479 parts print where they apply: none on the couple's paper (no rent, no
// school taxes, both under 65), whose line 110 is 0.00 without medical expenses. Iris: line 23600
// 20,000; line 108 3 % = 600.00, less than 2,635; 4,000 - 600 = 3,400.00. MB479 (family income
// 20,000): line 37 150.00 (0.75 %), line 38 825 - 150 = 675.00, line 40 675 / 12 = 56.25, more
// than 43.75; line 43 12 x 56.25 = 675.00, less than the rent of 9,600. Without school taxes her
// education property tax credit, seniors school tax rebate and school tax credit for homeowners do
// not apply.
TEST_F(PrintEngine, the_medical_expense_threshold_prints_and_mb479_lines_only_where_they_apply)
{
    ASSERT_TRUE(QDir(out()).mkpath("couple"));
    ASSERT_TRUE(QDir(out()).mkpath("iris"));
    const std::vector<EngineResult> results = runEngine({
        {savedManitobaCouple(path("Couple.r23")), out("couple")},
        {savedManitobaSeniorRenter(path("Iris.r23")), out("iris")},
    });
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);
    const QString couple = pdfText(results[0].path);
    const QString iris = pdfText(results[1].path);

    const QString annT1 = t1Text(couple);
    ASSERT_FALSE(annT1.isEmpty());
    EXPECT_TRUE(lineWith(annT1, "Line 107 minus line 109").endsWith(QLatin1String(" 0.00")));
    EXPECT_FALSE(annT1.contains(QLatin1String("Does not apply"))) << annT1.toStdString();
    const QString annCredit = formText(couple, QStringLiteral("MB479"));
    ASSERT_FALSE(annCredit.isEmpty());
    EXPECT_TRUE(annCredit.contains("Family income"));
    for (const char *left : {"Education property tax credit",
             "Residential renters tax credit",
             "43.75",
             "Seniors school tax rebate",
             "Multiply line 53 by line 54",
             "School Tax Credit for Homeowners"})
        EXPECT_FALSE(annCredit.contains(QLatin1String(left))) << left;

    const QString irisT1 = t1Text(iris);
    EXPECT_TRUE(lineWith(irisT1, "Medical expenses for self, spouse").endsWith(" 4,000.00"));
    EXPECT_EQ(lineWith(irisT1, "Amount from line 23600"),
        "108 Amount from line 23600 X 3% = 20,000.00 600.00");
    EXPECT_TRUE(lineWith(irisT1, "Minus: $2,635").endsWith(" 600.00"));
    EXPECT_TRUE(lineWith(irisT1, "Line 107 minus line 109").endsWith(" 3,400.00"));
    const QString irisCredit = formText(iris, QStringLiteral("MB479"));
    EXPECT_TRUE(irisCredit.contains("Residential renters tax credit"));
    EXPECT_TRUE(lineWith(irisCredit, "Line 36 minus line 37").endsWith(" 675.00"));
    EXPECT_TRUE(lineWith(irisCredit, "Line 38 divided by line 39").endsWith(" 56.25"));
    EXPECT_TRUE(lineWith(irisCredit, "amount from line 40 or $43.75").endsWith(" 56.25"));
    EXPECT_TRUE(lineWith(irisCredit, "amount from line 35 or line 43").endsWith(" 675.00"));
    for (const char *left : {"Education property tax credit",
             "Seniors school tax rebate",
             "School Tax Credit for Homeowners"})
        EXPECT_FALSE(irisCredit.contains(QLatin1String(left))) << left;
    // Lines 72 to 74 go on from the renters credit.
    EXPECT_TRUE(lineWith(irisCredit, "Line 58 plus line 71").endsWith(" 675.00"));
    // Without EIA (no T5007) line 75's factor is 1: the EIA part does not print, and line 76 is
    // line 74.
    EXPECT_FALSE(irisCredit.contains("Employment and Income Assistance"));
    EXPECT_FALSE(irisCredit.contains("61255"));
    const QString line74 = lineWith(irisCredit, "Line 72 plus line 73");
    ASSERT_FALSE(line74.isEmpty());
    EXPECT_EQ(lineWith(irisCredit, "multiply line 74 by line 75").section(' ', -1),
        line74.section(' ', -1));
}

namespace {

// A deemed resident of Canada (line 17700, second answer) living in Seattle, with employment
// income of 60,000, calculated; then a Schedule A/B put back as an older file may hold one.
QString savedDeemedResidentInTheUnitedStates(const QString &file, bool *scheduleAB)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    CTaxData_Form *t1 = filer->GetFormData(Form::T1, false);
    setField<CIntField>(t1, "fld_177", 2);
    setField<CBoolField>(t1, "fld_bUseForeignAddr", 1);
    setText(t1, "fld_Addr", "400 Pine Street");
    setText(t1, "fld_LargerCity", "Seattle");
    setText(t1, "fld_USAStateCode2", "wa");
    setText(t1, "fld_PostCode", "98101");
    setText(t1, "fld_CountryCode3", "USA");
    setText(t1, "fld_Country", "United States");
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 60000.0);
    family.Calculate(-1, nullptr);
    *scheduleAB = filer->HasForm(Form::SCHA_B);
    filer->GetFormData(Form::SCHA_B, true);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// A non-elector's forms print as the 2023 forms number and word them. Schedule A: line 1 (line
// 23600) 30,000 is line 5; line 13 30,000; line 14 = 5 + 13 = 60,000 and line 16, with nothing on
// line 15, 60,000, each by its line number. Canadian income is 30,000 / 60,000 = 50 % of world
// income, under 90 %, so Schedule B allows only the credits of its line 4 (none here): line
// 35000 in Part C is 0.00, under its words. Basic federal tax 15 % x 30,000 = 4,500.00 is T2203
// line 4; with no split income line 5 is 0, and with nothing allocated to "Other" lines 6 to 8
// and the surtax of line 10 are 0 at the 48 % of line 9; line 11, the more of lines 4 and 5, is
// 4,500.00.
TEST_F(PrintEngine, a_non_electors_forms_print_the_lines_their_2023_forms_number)
{
    const EngineResult result = runEngine({savedNonElectorReturn(path("NonElector.r23")), out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);

    const QString scheduleA = formText(text, QStringLiteral("Statement of World Income"));
    ASSERT_FALSE(scheduleA.isEmpty());
    const std::pair<const char *, const char *> worldIncome[] = {
        {"from line 23600 on your return",
            "1 Enter the amount from line 23600 on your return. "
            "30,000.00"},
        {"Add lines 1 to 4", "5 Add lines 1 to 4 30,000.00 30,000.00"},
        {"Add lines 6 to 12", "13 Add lines 6 to 12 30,000.00 30,000.00"},
        {"Add lines 5 and 13", "14 Add lines 5 and 13 60,000.00"},
        {"Line 14 minus line 15", "16 Line 14 minus line 15 (if negative, enter '0') 60,000.00"},
    };
    for (const auto &[label, line] : worldIncome)
        EXPECT_EQ(lineWith(scheduleA, QLatin1String(label)), QLatin1String(line));
    for (const char *code : {"16700", "16900"})
        EXPECT_FALSE(scheduleA.contains(QLatin1String(code))) << code;

    // Line 35000 is the credits Part C applies, which Schedule B sends there: only that line
    // carries the code, and the page's totals cite the codes it prints.
    const QString t1 = t1Text(text);
    const QString credits = lineWith(t1, "Enter your total federal non-refundable");
    EXPECT_TRUE(credits.startsWith("35000 Enter your total federal non-refundable tax credits: "
                                   "If you are a deemed"))
        << credits.toStdString();
    EXPECT_TRUE(credits.endsWith(" 0.00")) << credits.toStdString();
    EXPECT_TRUE(printedWords(t1).contains("enter the amount from line 35000."))
        << credits.toStdString();
    QStringList carrying35000;
    for (const QString &line : t1.split('\n')) {
        if (line.simplified().startsWith(QLatin1String("35000 ")))
            carrying35000 << line.simplified();
    }
    EXPECT_EQ(carrying35000.size(), 1) << carrying35000.join('|').toStdString();
    EXPECT_FALSE(lineWith(t1, "Add lines 30800 to 31350.").isEmpty());
    EXPECT_FALSE(t1.contains("Add lines 83 to 93"));

    const QString t2203 = formText(text, QStringLiteral("T2203 - Provincial"));
    ASSERT_FALSE(t2203.isEmpty());
    const std::pair<const char *, const char *> part2[] = {
        {"your basic federal tax from line 42900", "4"},
        {"If you have to pay tax on split income", "5"},
        {"Enter the amount from line 4 or line 5, whichever is more.", "6"},
        {"allocated to 'Other' on line", "7"},
        {"Multiply line 6 by the percentage on line 7.", "8"},
        {"Federal surtax rate", "9"},
        {"Federal surtax on income you earned outside Canada:", "10"},
        {"whichever is more, or, if you are", "11"},
    };
    // Nothing is allocated to Quebec: the abatement's line 11 stays empty.
    const char *amounts[] = {"4,500.00", "0.00", "0.00", "0%", "0.00", "48%", "0.00", "0.00"};
    for (size_t i = 0; i < std::size(part2); ++i) {
        const QString line = lineWith(t2203, QLatin1String(part2[i].first));
        EXPECT_TRUE(line.startsWith(QLatin1String(part2[i].second) + ' ')) << line.toStdString();
        EXPECT_TRUE(line.endsWith(' ' + QLatin1String(amounts[i]))) << line.toStdString();
    }
}

// A non-resident's and a section 216 return's refund is line 43500 minus line 48200, negative as
// the calculation keeps it: the paper prints it as the refund it is, without the sign, and a
// positive result as the balance owing.
TEST_F(PrintEngine, a_non_residents_refund_line_prints_as_the_refund_or_the_balance_owing)
{
    for (const ENUMTYPE_PROVINCE jurisdiction : {Province::NonResident, Province::Section216}) {
        SCOPED_TRACE(jurisdiction);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, jurisdiction);
        CTaxData_Form *result = filer->GetFormData(
            jurisdiction == Province::Section216 ? Form::T1159 : Form::T1, false);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(setAmount(result, "fld_483", -1234.56));
        ASSERT_TRUE(setAmount(result, "fld_484", 1234.56));
        const QString file = path(QStringLiteral("Refund%1.r23").arg(jurisdiction));
        ASSERT_EQ(family.saveToFile(file, 2), 0);

        const EngineResult printed = runEngine({file, out()});
        ASSERT_EQ(printed.write, 0);
        const QString text = pdfText(printed.path);
        EXPECT_EQ(lineWith(text, "Line 43500 minus line 48200"),
            "Line 43500 minus line 48200. Refund 1,234.56");
        EXPECT_FALSE(text.contains("-1,234.56"));
        EXPECT_EQ(lineWith(text, "48400"), "48400 Refund 1,234.56");

        ASSERT_TRUE(setAmount(result, "fld_483", 567.0));
        ASSERT_TRUE(setAmount(result, "fld_484", 0.0));
        ASSERT_TRUE(setAmount(result, "fld_485", 567.0));
        ASSERT_EQ(family.saveToFile(file, 2), 0);
        const EngineResult owing = runEngine({file, out()});
        ASSERT_EQ(owing.write, 0);
        EXPECT_EQ(lineWith(pdfText(owing.path), "Line 43500 minus line 48200"),
            "Line 43500 minus line 48200. Balance owing 567.00");
    }
}

// A non-resident under the 90 % test: a T4 of 30,000, box 16 1,576.75 and box 18 489.00, and
// 25,000 earned abroad. Line 30800 1,576.75 - 1,576.75 / 5.95 = 1,311.75, net income 29,735 of
// 54,735 (54.33 %). Schedule B line 4: 1,311.75 + 489.00 = 1,800.75. The 428 prints the lines
// line 61500 adds (the gifts' lines, being nil, are not), the allowable amount of Schedule B in a
// row of its own, and line 61500 as the lesser, in words that say so. The T1 prints its Part B
// total 15 % x (15,000 + 1,368 + 1,311.75 + 489.00) = 2,725.31 without a code, and the credits it
// applies, 15 % x 1,800.75 = 270.11, as line 35000, the amount the barcode carries.
TEST_F(PrintEngine, a_non_residents_428_prints_the_schedule_b_limit_as_a_row_of_its_own)
{
    const struct
    {
        ENUMTYPE_PROVINCE province;
        std::vector<std::pair<const char *, const char *>> lines; // caption, amount
    } rows[] = {
        // ON: line 46 (11,865 + 1,800.75) x 5.05 % = 690.120375, entered as 690.12; line 49
        // 0.00 (no gifts: not printed); allowable 1,800.75 x 5.05 % = 90.937875, entered as 90.94;
        // line 50 90.94.
        {Province::ON,
            {{"Line 44 multiplied by the percentage from line 45", " 690.12"},
                {"90% rule: allowable amount from Schedule B (T1234)", " 90.94"},
                {"Add lines 46 and 49 (90% rule: the amount above if less)", " 90.94"}}},
        // SK: line 52 (17,661 + 1,800.75) x 10.5 % = 2,043.48375, entered as 2,043.48; line 55
        // 0.00, not printed; allowable 1,800.75 x 10.5 % = 189.07875, entered as 189.08; line 56
        // 189.08.
        {Province::SK,
            {{"Multiply line 50 by line 51", " 2,043.48"},
                {"90% rule: allowable amount from Schedule B (T1234)", " 189.08"},
                {"Add lines 52 and 55 (90% rule: the amount above if less)", " 189.08"}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.province);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        ASSERT_NE(addT4(*filer, 30000.0, 1576.75, 489.0, row.province), nullptr);
        ASSERT_NE(filer->GetFormData(Form::T2203, true), nullptr);
        ASSERT_TRUE(setAmount(filer->GetFormData(Form::SCHA_B, true), "fld_OutNetEmpInc", 25000.0));
        family.Calculate(-1, nullptr);
        const QString file = path("Limited.r23");
        ASSERT_EQ(family.saveToFile(file, 2), 0);

        const EngineResult result = runEngine({file, out()});
        ASSERT_EQ(result.write, 0);
        const QString text = pdfText(result.path);
        const QString lineFour = lineWith(text, "Total of amounts on lines 30800");
        EXPECT_TRUE(lineFour.endsWith(QLatin1String(" 1,800.75"))) << lineFour.toStdString();
        for (const auto &[caption, amount] : row.lines) {
            const QString line = lineWith(text, caption);
            EXPECT_TRUE(line.endsWith(QLatin1String(amount)))
                << caption << ": " << line.toStdString();
        }
        const QString t1 = t1Text(text);
        EXPECT_EQ(lineWith(t1, "Add lines 33800 and 34900"),
            "Add lines 33800 and 34900. Enter this amount in Part C on the next page. 2,725.31");
        const QString applied = lineWith(t1, "Enter your total federal non-refundable");
        EXPECT_TRUE(applied.startsWith("35000 ") && applied.endsWith(" 270.11"))
            << applied.toStdString();
    }
}

// A resident of Ontario with the same T4 (30,000, box 16 1,576.75, box 18 489.00): ON428 line 46
// (11,865 + 1,576.75 x 4.95 / 5.95 = 1,311.75 + 489.00) x 5.05 % = 690.120375, entered as
// 690.12, and line 50 adds lines 46 and 49 (nil): 690.12, printed under its number in its own
// words, with no word of the 90 % rule or of Schedule B.
TEST_F(PrintEngine, a_residents_428_prints_line_61500_as_the_lines_it_adds)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    ASSERT_NE(addT4(*filer, 30000.0, 1576.75, 489.0), nullptr);
    family.Calculate(-1, nullptr);
    const QString file = path("Resident.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    EXPECT_EQ(lineWith(text, "Add lines 46 and 49"), "50 61500 Add lines 46 and 49 690.12");
    EXPECT_FALSE(text.contains("90% rule"));
    EXPECT_FALSE(text.contains("Schedule B (T1234)"));
}

// The identification names a deemed resident as such and a United States address with its state;
// the world income schedules are a non-resident's: a deemed resident's return has none, and one
// an older file holds is not printed. Every credit counts: basic federal tax on 60,000 is
// 8,003.85 + 20.5 % x (60,000 - 53,359) = 9,365.26, less 15 % of the basic personal amount
// 15,000 and the employment amount 1,368 (2,455.20) = 6,910.06. No page shows the program's own
// numbering of the returns, the spouse's of a coupled return neither.
TEST_F(PrintEngine, a_deemed_residents_identification_status_state_and_schedules)
{
    bool scheduleAB = true;
    const EngineResult result = runEngine(
        {savedDeemedResidentInTheUnitedStates(path("Seattle.r23"), &scheduleAB), out()});
    EXPECT_FALSE(scheduleAB);
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    EXPECT_EQ(lineWith(text, "Jurisdiction"), "Jurisdiction Deemed resident");
    EXPECT_EQ(
        lineWith(text, "Address"), "Address 400 Pine Street, Seattle, WA 98101, United States");
    EXPECT_FALSE(text.contains("Non-resident"));
    EXPECT_FALSE(text.contains(
        QRegularExpression(QStringLiteral("^Schedule A"), QRegularExpression::MultilineOption)));
    EXPECT_FALSE(text.contains("Statement of World Income"));
    EXPECT_TRUE(lineWith(t1Text(text), "42900").endsWith(" 6,910.06"))
        << lineWith(t1Text(text), "42900").toStdString();
    EXPECT_FALSE(text.contains("Return id"));

    const QString coupled = pdfText(runEngine({path("Lee.r23"), out()}).path);
    ASSERT_TRUE(coupled.contains("Bob Lee"));
    EXPECT_FALSE(coupled.contains("Return id"));
    EXPECT_FALSE(coupled.contains("-100"));
}

namespace {

// A Saskatchewan graduate with employment income of 60,000 and one graduate retention
// certificate: a four-year degree, eligible tuition fees of 5,000.
QString savedGraduateReturn(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::SK);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 60000.0);
    CTaxData_Form *rc360 = filer->GetFormData(Form::RC360, true);
    EXPECT_NE(rc360, nullptr);
    setField<CIntField>(rc360, "fld_5970", 4);
    setAmount(rc360, "fld_5971", 5000.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// A non-resident employed in Ontario: a T4 of 59,435 with EI premiums of 968.79 (1.63 %), T2203
// and T2204, and tuition fees of 6,000 on Schedule 11 with no Canada training credit limit.
QString savedNonResidentEmployee(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    auto *t4 = dynamic_cast<CSlipData_T4 *>(filer->NewSlipData(Slip::T4, 0, 0)->data);
    EXPECT_NE(t4, nullptr);
    t4->box_14 = 59435.0;
    t4->box_24 = 59435.0;
    t4->box_18 = 968.79;
    t4->box_prov = Province::ON;
    EXPECT_NE(filer->GetFormData(Form::T2203, true), nullptr);
    EXPECT_NE(filer->GetFormData(Form::T2204, true), nullptr);
    setAmount(filer->GetFormData(Form::SCH11, true), "fld_320", 6000.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// A section 217 return with Canada Pension Plan benefits of 24,500 on an NR4 (code 46), 25 %
// withheld: 6,125.00.
IndividualTaxData *startSection217Pension(CFamilyTaxData &family)
{
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::Section217);
    CTaxData_Form *nr4 = filer->NewSlipData(Slip::NR4, 0, 0)->data;
    setText(nr4, "box_14", "46");
    setAmount(nr4, "box_16", 24500.0);
    setAmount(nr4, "box_17", 6125.0);
    return filer;
}

// The same with trust income of 4,000 (code 11) the return keeps off.
QString savedSection217Return(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = startSection217Pension(family);
    CTaxData_Form *trust = filer->NewSlipData(Slip::NR4, 0, 0)->data;
    setText(trust, "box_14", "11");
    setAmount(trust, "box_16", 4000.0);
    family.Calculate(-1, nullptr);
    EXPECT_TRUE(filer->HasForm(Form::SCHC));
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// An Ontario resident with a T4 of 60,000, CPP deducted 2,000 and a security options deduction
// of 2,000 (box 39), a T5 of taxable dividends, 1,150.00 other than eligible and 1,380.00 eligible,
// and T691, T777, CPT20 and T2222 filled as the comments of the test below say.
QString savedTablesReturn(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    CTaxData_Form *t4 = filer->NewSlipData(Slip::T4, 0, 0)->data;
    setAmount(t4, "box_14", 60000.0);
    setAmount(t4, "box_16", 2000.0);
    setAmount(t4, "box_39", 2000.0);
    CTaxData_Form *t5 = filer->NewSlipData(Slip::T5, 0, 0)->data;
    setAmount(t5, "box_11", 1150.0);
    setAmount(t5, "box_25", 1380.0);
    EXPECT_NE(filer->GetFormData(Form::T691, true), nullptr);
    CTaxData_Form *t777 = filer->firstForm(Form::T777, true);
    setAmount(t777, "fld_partA_2_1", 1000.0);
    setField<CDateField>(t777, "fld_partB_1_1", QDate(2021, 5, 1));
    setAmount(t777, "fld_partB_4_1", 20000.0);
    setAmount(t777, "fld_partB_9_1", 9000.0);
    CTaxData_Form *cpt20 = filer->GetFormData(Form::CPT20, true);
    setText(cpt20, "fld_emp_detail_1", "Maple Works, Toronto");
    setText(cpt20, "fld_emp_type_1", "A");
    setText(cpt20, "fld_emp_detail_2", "Birch Cafe, Ottawa");
    setText(cpt20, "fld_emp_type_2", "B");
    setAmount(cpt20, "fld_emp_earning_2", 4000.0);
    setAmount(filer->GetFormData(Form::T2222, true), "fld_ZoneA_Days", 183.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// Each line prints with its caption, and a part that does not apply does not print.
// RC360 (2023): the four-year degree's Eligibility Maximum 20,000; column 4 the lesser, 5,000;
// line 6 10 % of it, 500.00; line 8 500.00 with nothing from last year; the Saskatchewan tax on
// 60,000 (10.5 % x 49,720 + 12.5 % x 10,280 = 6,505.60, less 10.5 % of 17,661 = 4,651.20) is more,
// so line 10 is 500.00 and nothing is left to carry forward.
// Schedule C: line 15 totals 24,500.00 and the tax withheld on it, 6,125.00 (25 %).
// T2204: the premiums of a resident of other than Quebec, 968.79, on their own line. T2203: line 2
// holds the employment income of 59,435.00, with the note that says so. Schedule 11: without a
// training credit limit the Canada training credit does not apply.
TEST_F(PrintEngine, forms_print_each_line_under_its_caption_and_only_parts_that_apply)
{
    for (const char *folder : {"graduate", "employee", "section217"})
        ASSERT_TRUE(QDir(out()).mkpath(QLatin1String(folder)));
    const std::vector<EngineResult> results = runEngine({
        {savedGraduateReturn(path("Graduate.r23")), out("graduate")},
        {savedNonResidentEmployee(path("Employee.r23")), out("employee")},
        {savedSection217Return(path("Section217.r23")), out("section217")},
    });
    for (const EngineResult &result : results)
        ASSERT_EQ(result.write, 0);

    const QString rc360
        = formText(pdfText(results[0].path), QStringLiteral("RC360 - Saskatchewan"));
    ASSERT_FALSE(rc360.isEmpty());
    // Each line as the form numbers it, its caption, its amount.
    const std::pair<const char *, const char *> lines[] = {
        {"program type",
            "59700 Certificate 1: program type from your certificate Degree (four-year program)"},
        {"fees paid", "59710 Certificate 1: eligible tuition fees paid 5,000.00"},
        {"Eligibility Maximum",
            "59720 Certificate 1: Eligibility Maximum from certificate 20,000.00"},
        {"column 2 or 3", "1 Certificate 1: column 2 or 3, whichever is less 5,000.00"},
        {"Total eligible tuition",
            "4 Total eligible tuition amount (lines 1, 2 and 3 in column 4) 5,000.00"},
        {"Rate", "5 Rate 10%"},
        {"Multiply line 4", "6 Multiply line 4 by line 5 500.00"},
        // Line 8 adds it to line 6: it prints though last year's notice gave no credit.
        {"from your 2022 notice",
            "7 Credit amount from your 2022 notice of assessment or notice of reassessment 0.00"},
        {"credit available",
            "8 Total Saskatchewan graduate tuition tax credit available (add lines 6 and 7) "
            "500.00"},
        {"whichever is less)",
            "10 Saskatchewan graduate tuition tax credit (line 8 or line 9, whichever is less) "
            "500.00"},
        {"from line 10.", "12 Enter the amount from line 10. 500.00"},
    };
    for (const auto &[label, line] : lines)
        EXPECT_EQ(lineWith(rc360, QLatin1String(label)), QLatin1String(line));
    for (const char *left : {"Certificate 2", "59730", "6 x", "7 +", "8 =", "10 =", "13"})
        EXPECT_FALSE(rc360.contains(QRegularExpression(
            QStringLiteral("(^|\\n)\\s*%1\\s").arg(QRegularExpression::escape(left)))))
            << left;
    for (const QString &line : rc360.split('\n')) {
        // No line is a bare number, line code or amount.
        EXPECT_FALSE(line.simplified().contains(QRegularExpression("^[0-9][0-9,.]*$")))
            << line.toStdString();
    }

    const QString employee = pdfText(results[1].path);
    const QString t2204 = formText(employee, QStringLiteral("T2204"));
    ASSERT_FALSE(t2204.isEmpty());
    EXPECT_EQ(lineWith(t2204, "Total premiums deducted"), "4 Total premiums deducted 968.79");
    EXPECT_EQ(lineWith(t2204, "Total premiums deducted from line 4"),
        "9 Total premiums deducted from line 4 above 968.79");
    EXPECT_TRUE(t2204.contains("Residents of other than Quebec (from box 18"));
    for (const QString &line : t2204.split('\n')) {
        if (line.contains(QLatin1String("Quebec residents"))) {
            EXPECT_FALSE(line.contains(QLatin1String("968.79"))) << line.toStdString();
        }
    }
    const QString t2203 = formText(employee, QStringLiteral("T2203 - Provincial"));
    ASSERT_FALSE(t2203.isEmpty());
    // Line 2, its amount and the note, before the chart.
    const int line2At = t2203.indexOf("Business income earned in the year");
    ASSERT_GE(line2At, 0);
    const QString line2
        = t2203.mid(line2At, t2203.indexOf("52150", line2At) - line2At).simplified();
    EXPECT_TRUE(line2.contains("59,435.00")) << line2.toStdString();
    EXPECT_TRUE(line2.contains("Non-residents of Canada: line 2 also holds the employment income"))
        << line2.toStdString();
    const QString schedule11 = formText(employee, QStringLiteral("Schedule 11 (5000-S11)"));
    ASSERT_FALSE(schedule11.isEmpty());
    EXPECT_TRUE(lineWith(schedule11, "32000").endsWith(" 6,000.00"));
    for (const char *left : {"Canada training credit limit", "50%", "3,000.00"})
        EXPECT_FALSE(schedule11.contains(QLatin1String(left))) << left;
    // Fees of 6,000 and nothing else: lines 1, 6, 8 and 14, which the printed lines 7 (6,000 -
    // 0), 9, 10 and 17 work with, print 0.00.
    for (const auto &[words, opening] : {std::pair {"Unused federal tuition", "1 "},
             std::pair {"(cannot be more than line 5)", "6 "},
             std::pair {"paid to foreign educational", "8 32001 "},
             std::pair {"Amount from line 1 or line 13", "14 "}}) {
        const QString line = lineWith(schedule11, QLatin1String(words));
        EXPECT_TRUE(line.startsWith(QLatin1String(opening)) && line.endsWith(" 0.00"))
            << words << ": " << line.toStdString();
    }
    // The lines it cites are the return's, by the 2023 Schedule 11's numbers.
    EXPECT_TRUE(schedule11.contains("Enter this amount on line 32300 of your return."));
    for (const char *left : {"Line 75", "line 101", "of Schedule 1"})
        EXPECT_FALSE(schedule11.contains(QLatin1String(left))) << left;

    const QString scheduleC
        = formText(pdfText(results[2].path), QStringLiteral("Schedule C (5013-SC)"));
    ASSERT_FALSE(scheduleC.isEmpty());
    EXPECT_EQ(lineWith(scheduleC, "total eligible section 217 income"),
        "15 13300 Add lines 1 to 14: total eligible section 217 income 24,500.00");
    EXPECT_EQ(lineWith(scheduleC, "total non-resident tax"),
        "15 44300 Add lines 1 to 14: total non-resident tax 6,125.00");
    // Schedule A: line 1 24,500 and the trust income kept off, 4,000, in Canadian-source income.
    const QString scheduleA
        = formText(pdfText(results[2].path), QStringLiteral("Statement of World Income"));
    ASSERT_FALSE(scheduleA.isEmpty());
    EXPECT_EQ(lineWith(scheduleA, "NR4 income not on your return"),
        "NR4 income not on your return (its tax withheld is the final tax) 4,000.00");
    EXPECT_TRUE(lineWith(scheduleA, "Add lines 1 to 4").endsWith(" 28,500.00"))
        << lineWith(scheduleA, "Add lines 1 to 4").toStdString();
}

// Schedule C's Part 2 prints its lines as the 2023 form works them, the adjustment on line 29
// as line 28 x line 21 / line 19, with no line of the product of two amounts. A section 217
// return with the Canada Pension Plan benefits of 24,500 on an NR4 (code 46) and a foreign
// pension of 2,000 on Schedule A: net world income after adjustments 26,500, whose 90 % (23,850)
// the Canadian income passes, so the credits stand whole. T1: 26,500 x 15 % = 3,975.00 less the
// basic personal amount 15,000 x 15 % = 2,250.00 is 1,725.00 on line 42900, plus the 48 % surtax
// of 828.00: line 41700 2,553.00. Part 2: line 21 26,500 - 24,500 = 2,000; line 28 2,553.00;
// line 29 2,553 x 2,000 / 26,500 = 192.68.
TEST_F(PrintEngine, schedule_c_part_2_prints_the_adjustment_on_the_line_the_form_gives_it)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = startSection217Pension(family);
    ASSERT_TRUE(setAmount(filer->GetFormData(Form::SCHA_B, true), "fld_OutNetPension", 2000.0));
    const QString text = printedText(family, QStringLiteral("Adjustment.r23"));
    const QString part2 = formText(text, QStringLiteral("Schedule C (5013-SC)"))
                              .section(QLatin1String("Part 2 - Section 217 tax adjustment"), 1);
    ASSERT_FALSE(part2.isEmpty()) << text.toStdString();
    expectPrinted(part2,
        {{"Net world income after adjustments", "26,500.00"},
            {"Taxable income (line 26000", "24,500.00"},
            {"Line 19 minus line 20", "2,000.00"},
            {"Amount from line 41700", "2,553.00"},
            {"Line 26 minus line 27", "2,553.00 2,553.00"},
            {"Multiply line 28 by line 21, divide the result by line 19", "192.68"}},
        {"multiplied by", "Enter the amount from line 19", "5,106,000.00"});
    EXPECT_TRUE(lineWith(part2, "Multiply line 28").startsWith(QLatin1String("29 ")))
        << part2.toStdString();
    EXPECT_FALSE(part2.contains(QRegularExpression(QStringLiteral("\\n3[01] "))))
        << part2.toStdString();
    const QString t1 = t1Text(text);
    EXPECT_TRUE(lineWith(t1, "Line 41700 minus line 44500").endsWith(QLatin1String(" 2,360.32")))
        << t1.toStdString();
}

// A section 217 pensioner whose net world income is the taxable income: line 21 is 0, so the
// adjustment is 0, and both print, as line 29's words work with line 21 and line 44500 takes
// line 29. By hand: CPP benefits 24,500 x 15% = 3,675.00 less 15% of the basic personal amount
// 15,000 (2,250.00) = 1,425.00, with the 48% surtax 684.00 line 41700 2,109.00.
TEST_F(PrintEngine, schedule_c_part_2_prints_a_nil_adjustment_with_the_lines_it_works_with)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    startSection217Pension(family);
    const QString text = printedText(family, QStringLiteral("NilAdjustment.r23"));
    const QString part2 = formText(text, QStringLiteral("Schedule C (5013-SC)"))
                              .section(QLatin1String("Part 2 - Section 217 tax adjustment"), 1);
    ASSERT_FALSE(part2.isEmpty()) << text.toStdString();
    expectLinesOpenWith(part2,
        {
            {"Net world income after adjustments", "19 "},
            {"Taxable income (line 26000", "20 "},
            {"Line 19 minus line 20", "21 "},
            {"Line 26 minus line 27", "28 "},
            {"Multiply line 28 by line 21", "29 "},
        });
    expectPrinted(part2,
        {{"Net world income after adjustments", "24,500.00"},
            {"Taxable income (line 26000", "24,500.00"},
            {"Line 19 minus line 20", " 0.00"},
            {"Amount from line 41700", "2,109.00"},
            {"Multiply line 28 by line 21, divide the result by line 19", " 0.00"}},
        {});
}

// Tables print as charts, one line a row under the columns' headings, each row opening with what
// it is; a caption the page splits or wraps prints beside its amount. By hand, from the 2023
// forms: T777 Part A class 8, UCC 1,000: column 6 = 1,000 + 0 - 0, column 10 = 1,000, column 12
// = 1,000 x 20% = 200.00, column 13 = 1,000 - 200 = 800.00. Part B, a class 10.1 vehicle owned
// since 2021 with UCC 20,000: column 5 = column 2 = 20,000, a claim of 9,000 is held to 20,000 x
// 30% = 6,000.00, column 8 = 20,000 - 6,000 = 14,000.00, the total 6,000.00. CPT20 Part B: the T4
// in row 1 (box 14 and box 16), other earnings of 4,000 in row 2; totals 60,000.00, 4,000.00 and
// 2,000.00. T691 line 31 (67910) is the 2,000.00 of T4 box 39; line g)
// 1,150 x 13.0435% = 150.00; line h) (2,530 - 1,150) x 27.5362% = 380.00. T2222 line 1: 183 days
// x $11.00 = 2,013.00.
TEST_F(PrintEngine, tables_and_split_captions_print_each_amount_beside_its_caption)
{
    const EngineResult result = runEngine({savedTablesReturn(path("Tables.r23")), out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    // Each form's lines as printed, whole.
    const std::pair<const char *, std::vector<const char *>> forms[] = {
        {"T777 - Statement",
            {"Class 8 1,000.00 1,000.00",
                "Class 8 1,000.00 20% 200.00 800.00",
                "Class 10 30%",
                "Class 10.1 2021-05-01 20,000.00",
                "Class 10.1 20,000.00 30% 6,000.00 14,000.00",
                "Total CCA for the year (col. 7) 6,000.00"}},
        {"CPT20 - Election",
            {"Employer 1 Maple Works, Toronto A 60,000.00 2,000.00",
                "Employer 2 Birch Cafe, Ottawa B 4,000.00",
                "Total 60,000.00 4,000.00 2,000.00"}},
        {"T691 - Alternative",
            {"Amount from line 12010 of your return 1,150.00",
                "Amount from line 12010 of your return X 13.0435% = 150.00",
                "Amount from line 12000 minus line 12010 of your return 1,380.00",
                "Amount from line 12000 minus line 12010 of your return X 27.5362% = 380.00"}},
        {"T2222 - Northern", {"zone between January 1 and December 31 X $11.00 = 183 2,013.00"}},
    };
    for (const auto &[title, lines] : forms) {
        SCOPED_TRACE(title);
        const QString printed = formText(text, QLatin1String(title));
        ASSERT_FALSE(printed.isEmpty());
        QStringList simplified;
        for (const QString &line : printed.split('\n'))
            simplified << line.simplified();
        for (const char *line : lines)
            EXPECT_TRUE(simplified.contains(QLatin1String(line))) << line << "\n"
                                                                  << printed.toStdString();
    }
    // Line 31 under its own caption, by its number and code, where the page shows the code as the
    // caption.
    const QString line31 = lineWith(formText(text, "T691 - Alternative"), "67910");
    EXPECT_TRUE(line31.startsWith("31 67910 Security options deduction under paragraph 110(1)(d)"))
        << line31.toStdString();
    EXPECT_TRUE(line31.endsWith(" 2,000.00")) << line31.toStdString();
}

namespace {

// What a printed line must never be: a bare number or line code (a caption lost), a caption
// that ends in an operator with nothing after it (its amount lost), or a value of the program's
// own that means nothing to a reader.
QString printFault(const QString &line)
{
    static const QRegularExpression bare(
        QStringLiteral("^(-?\\(?[\\d,]+(\\.\\d+)?%?\\)?,?\\s*)+$"));
    static const QRegularExpression hanging(QStringLiteral("(^|\\s)[=+xX\u00d7/]$"));
    static const QRegularExpression internal(QStringLiteral(
        "\\bfld_|\\bField \\d|\\b[Tt]emp\\b|\\b[Ww]s[_ ]|Return id|-100\\b|TaxForm_|_tab\\d"));
    // A row of four or more numbers is a line of a chart, under the chart's column captions.
    if (bare.match(line).hasMatch() && line.count(QLatin1Char(' ')) < 3)
        return QStringLiteral("bare number");
    if (hanging.match(line).hasMatch())
        return QStringLiteral("no amount");
    if (internal.match(line).hasMatch())
        return QStringLiteral("internal value");
    // Words that cite what the 2023 return does not have, or name a form as only the program
    // does.
    static const struct
    {
        const char *fault;
        QRegularExpression words;
    } kWrongWords[] = {
        {"a field, not a line",
            QRegularExpression(
                QStringLiteral("\\bfield \\d{3,5}\\b"), QRegularExpression::CaseInsensitiveOption)},
        {"no 2023 form", QRegularExpression(QStringLiteral("\\bSchedule 1\\b(?![0-9])"))},
        {"no 2023 line", QRegularExpression(QStringLiteral("\\bline 75 of spouse"))},
        {"old name of the benefit",
            QRegularExpression(QStringLiteral("working income tax benefit"),
                QRegularExpression::CaseInsensitiveOption)},
        {"the program's own form name", QRegularExpression(QStringLiteral("\\(T1KS\\)"))},
        // A box whose question printed apart from it: only its line code beside the answer, or
        // a tick and the amount it claims with no words.
        {"box without its words",
            QRegularExpression(
                QStringLiteral("^(\\d{5} Yes|(\\d{5} )?Yes( -?\\d{1,3}(,\\d{3})*\\.\\d\\d)+)$"))},
    };
    for (const auto &wrong : kWrongWords) {
        if (wrong.words.match(line).hasMatch())
            return QString::fromLatin1(wrong.fault);
    }
    return QString();
}

// An amount as a line prints it, with the column it ends in.
struct PrintedAmount
{
    double value;
    int end;
};

std::vector<PrintedAmount> printedAmounts(const QString &line)
{
    static const QRegularExpression amount(
        QStringLiteral("(?<![\\w.,%$])(-?\\d{1,3}(,\\d{3})*\\.\\d\\d)(?![\\w%])"));
    std::vector<PrintedAmount> found;
    for (auto match = amount.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        found.push_back({QString(next.captured(1)).remove(QLatin1Char(',')).toDouble(),
            int(next.capturedEnd(1))});
    }
    return found;
}

// What a line says it works out: "Add lines 9 to 11", "Line 1 plus line 2" (a sum of the lines
// above it), or another rule of the form's ("Line 7 minus line 8", "Multiply line 4 by ...").
bool isSumRule(const QString &caption)
{
    static const QRegularExpression sum(QStringLiteral(
        "^(\\d{5}\\s+)?(Add (the amounts (on|from) )?lines? |Line \\d+[a-z]? plus line )"));
    return sum.match(caption).hasMatch();
}

bool isWorkingRule(const QString &caption)
{
    static const QRegularExpression rule(QStringLiteral(
        "^(\\d{5}\\s+)?(Add (the amounts (on|from) )?lines? |Line \\d+[a-z]? (minus|plus|"
        "multiplied by) |Multiply line )"));
    return rule.match(caption).hasMatch();
}

// Whether a line's words work out its amount anywhere in them: one of their sentences adds lines
// up, takes one line from another, multiplies, or says where to enter the amount ("Add lines 14
// and 16. Total tuition ... Enter this amount on line 32300 of your return.").
bool worksOutAmount(const QString &caption)
{
    static const QRegularExpression sentence(QStringLiteral("(?<=[.)])\\s+(?=[A-Z])"));
    static const QRegularExpression within(QStringLiteral("\\bline \\d+[a-z]? minus line \\d"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entered(
        QStringLiteral("^(\\d{5}\\s+)?Enter (this amount|the result) "));
    if (within.match(caption).hasMatch())
        return true;
    for (const QString &words : caption.split(sentence)) {
        if (isWorkingRule(words) || entered.match(words).hasMatch())
            return true;
    }
    return false;
}

// Whether a printed row is a ticked box whose words claim an amount ("If you completed level 4,
// enter $2,500. Yes", "Claim volunteer firefighter tax credit ... (Claim $1,000) Yes").
bool claimsByTick(const QString &row)
{
    static const QRegularExpression claim(QStringLiteral("\\b(enter|claim) \\$\\d.*\\bYes\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return claim.match(row).hasMatch();
}

// A printed line's words without its amounts.
QString captionOf(const QString &line)
{
    static const QRegularExpression amount(
        QStringLiteral("(?<![\\w.,%$])-?\\d{1,3}(,\\d{3})*\\.\\d\\d(?![\\w%])"));
    return QString(line).remove(amount).simplified();
}

// The faults of a form's lines as they stand together, as the layout prints them: a working
// rule that prints no amount, on its line or at the end of its words where they wrap; and a sum of
// the form's main column that counts a subtotal of an inner column which was not carried into the
// main column, so that the main column's printed amounts, back to the section's heading, fall short
// of the sum by it.
QStringList printedSumFaults(const QStringList &lines)
{
    constexpr int columnSlack = 2;
    constexpr double cent = 0.005;
    // A section's heading: text from the first column, with no line code and no amount.
    const auto isHeading = [](const QString &line) {
        return !line.trimmed().isEmpty() && !line.at(0).isSpace() && !line.at(0).isDigit()
            && !line.startsWith(QLatin1String("Quillora 2023")) && printedAmounts(line).empty();
    };
    QStringList faults;
    for (int at = 0; at < lines.size(); ++at) {
        const QString caption = captionOf(lines[at]);
        const std::vector<PrintedAmount> amounts = printedAmounts(lines[at]);
        if (isWorkingRule(caption) && amounts.empty()) {
            // The amount may stand on the line right after the rule, or end the rule's words
            // where they wrap (lines that go on with a small letter), never after them under a
            // caption of another line.
            const auto goesOn = [&](int line) {
                const QString words = lines[line].trimmed();
                return !words.isEmpty() && words.front().isLower();
            };
            int next = at + 1;
            if (next < lines.size() && !printedAmounts(lines[next]).empty())
                continue;
            while (next < lines.size() && printedAmounts(lines[next]).empty() && goesOn(next))
                ++next;
            if (next >= lines.size() || printedAmounts(lines[next]).empty() || !goesOn(next))
                faults << QStringLiteral("no amount|") + lines[at].simplified();
            continue;
        }
        // A sum across the columns ("line 4 of columns 1 and 2") adds the columns themselves.
        if (!isSumRule(caption) || amounts.empty() || caption.contains(QLatin1String("column")))
            continue;
        const PrintedAmount total = amounts.front();
        const auto inColumn = [&](const PrintedAmount &a) {
            return std::abs(a.end - total.end) <= columnSlack;
        };
        double parts = 0.0;
        std::vector<double> uncarried;
        for (int above = at - 1; above >= 0 && !isHeading(lines[above]); --above) {
            const std::vector<PrintedAmount> there = printedAmounts(lines[above]);
            const auto part = std::find_if(there.begin(), there.end(), inColumn);
            if (part != there.end())
                parts += part->value;
            // A subtotal left of this column that stands alone on its line.
            else if (there.size() == 1 && there.front().end < total.end - columnSlack
                && isSumRule(captionOf(lines[above])))
                uncarried.push_back(there.front().value);
        }
        const double missing = total.value - parts;
        if (std::any_of(uncarried.begin(), uncarried.end(), [&](double subtotal) {
                return missing > cent && std::abs(missing - subtotal) < cent;
            }))
            faults << QStringLiteral("not the sum of its lines|") + lines[at].simplified();
    }
    return faults;
}

// The form a page header names: "Quillora 2023   Ann Lee   T1 (5013-R) - ..." is "T1 (5013-R)".
QString formOfHeader(const QString &header)
{
    return header.section(QRegularExpression(QStringLiteral("\\s{3,}")), -1)
        .section(QLatin1String(" - "), 0, 0)
        .trimmed();
}

// The faults of printedSumFaults in each form of a printed return, as "<form>|<fault>|<line>".
QStringList sumFaultsOfEachForm(const QString &text)
{
    QStringList found;
    QString form;
    QStringList lines;
    const auto check = [&] {
        for (const QString &fault : printedSumFaults(lines))
            found << form + QLatin1Char('|') + fault;
        lines.clear();
    };
    for (const QString &line : text.split('\n')) {
        // A page after the first opens with a form feed.
        if (line.trimmed().startsWith(QLatin1String("Quillora 2023"))
            && formOfHeader(line) != form) {
            check();
            form = formOfHeader(line);
        }
        lines << line;
    }
    check();
    return found;
}

// The form's own line numbers a printed row's words cite ("Add lines 9 and 10", "Line 23 minus
// line 24"), not those of another paper ("line 13 of your federal Schedule 9", "Form T691: line
// 111", "on Form 428 for New Brunswick (line 52)"); a rate or a fraction after "by" is no line.
QStringList citedNumbers(const QString &words)
{
    static const QString number = QStringLiteral("[0-9]{1,3}[a-z]?\\b(?![%\\d/]|[.,]\\d)");
    static const QRegularExpression cited(QStringLiteral("\\b[Ll]ines? (?<numbers>") + number
        + QStringLiteral("(?:(?:,? and |,? or |, | to | through | by | minus | plus | multiplied "
                         "by )(?:line )?")
        + number + QStringLiteral(")*)(?=(?<after>[^.;]{0,60}))"));
    static const QRegularExpression elsewhere(
        QStringLiteral("^\\)?,? (of|on|in|from) (?!(this|the previous|the next) (page|form)|page "
                       "\\d|Part [A-Z0-9]\\b(?!,? (Section \\S+,? )?of))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression namedBefore(QStringLiteral("\\bForm [A-Z0-9()-]+: $"));
    static const QRegularExpression otherFormAhead(
        QStringLiteral("\\b(on|of|from) (your )?Form [A-Z0-9][\\w()-]*[^.;]*\\($"));
    static const QRegularExpression each(QStringLiteral("\\b[0-9]{1,3}[a-z]?\\b"));
    QStringList found;
    for (auto match = cited.globalMatch(words); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const QString before = words.left(next.capturedStart());
        if (elsewhere.match(next.captured(QStringLiteral("after"))).hasMatch()
            || namedBefore.match(before).hasMatch() || otherFormAhead.match(before).hasMatch())
            continue;
        for (auto part = each.globalMatch(next.captured(QStringLiteral("numbers")));
             part.hasNext();)
            found << part.next().captured();
    }
    return found;
}

// The line numbers a printed row opens with ("24 32700 Federal amount ...": 24), none for a row
// whose words open it.
QStringList openingNumbers(const QString &row)
{
    static const QRegularExpression opening(
        QStringLiteral("^((?:[0-9]{1,3}[a-z]?|[0-9]{5})(?: |$))+"));
    return opening.match(row).captured().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The faults known and still to mend, one "<jurisdictions>|<form>|<fault>|<line>" a line
// (jurisdictions "*": every one, "test": the return filled with test values; form "*": every
// form's page header).
QStringList knownPrintFaults(const QString &code)
{
    QFile file(QStringLiteral(PRINT_SWEEP_DATA_DIR "/print_faults_to_mend.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("no list")};
    QStringList known;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        const QStringList codes = line.left(bar).split(QLatin1Char(','));
        if (bar > 0 && (codes.contains(QLatin1String("*")) || codes.contains(code)))
            known << line.mid(bar + 1);
    }
    return known;
}

} // namespace

// Each printed form's rows whose words cite a line number of the form that the form's paper
// does not print, as "<form>|cites a line not printed|<row>": a form that numbers its lines
// prints every line its printed words work with.
QStringList uncitedLinesOfEachForm(const QString &pdf);

// Each jurisdiction's return with every form it can hold and a filled slip of every kind,
// calculated, and the developer's return with every form filled with test values: each printed
// line reads as on the form.
TEST_F(PrintEngine, every_form_of_each_jurisdiction_prints_each_line_with_its_caption)
{
    struct Case
    {
        const char *name;
        ENUMTYPE_PROVINCE jurisdiction;
    };
    std::vector<Case> cases;
    std::vector<QByteArray> names;
    for (ENUMTYPE_PROVINCE jurisdiction : sweptJurisdictions())
        names.push_back("sweep" + QByteArray::number(jurisdiction));
    for (size_t i = 0; i < names.size(); ++i)
        cases.push_back({names[i].constData(), sweptJurisdictions()[i]});
    cases.push_back({"testfilled", Province::None});
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const Case &c, const QString &file) {
              CFamilyTaxData family(MultiProvsTaxMgrMode_File);
              if (c.jurisdiction == Province::None) {
                  family.CreateTestPrintFile();
              } else {
                  IndividualTaxData *filer = startEveryFormReturn(family, c.jurisdiction);
                  for (ENUMTYPE_SLIP id = 1; id < Global_Slips_Num; ++id) {
                      if (STRUCT_SLIPDATA_ITEM_2004 *slip = filer->NewSlipData(id, 0, 0))
                          slip->data->FillTestPrintData();
                  }
                  family.Calculate(-1, nullptr);
              }
              EXPECT_EQ(family.saveToFile(file, 2), 0);
              return file;
          });

    for (size_t i = 0; i < cases.size(); ++i) {
        const QString code = cases[i].jurisdiction == Province::None
            ? QStringLiteral("test")
            : QString::number(cases[i].jurisdiction);
        SCOPED_TRACE(code.toStdString());
        ASSERT_EQ(results[i].write, 0);
        const QStringList known = knownPrintFaults(code);
        EXPECT_FALSE(known.contains(QStringLiteral("no list")));
        QStringList found;
        QString form;
        const QString text = pdfText(results[i].path);
        for (const QString &printed : text.split('\n')) {
            const QString line = printed.simplified();
            if (line.startsWith(QLatin1String("Quillora 2023")))
                form = formOfHeader(printed);
            const QString fault = line.isEmpty() ? QString() : printFault(line);
            const QString entry = form + QLatin1Char('|') + fault + QLatin1Char('|') + line;
            // A fault of every form's page header is listed under the form "*".
            if (!fault.isEmpty() && !known.contains(entry)
                && !known.contains(QStringLiteral("*|") + fault + QLatin1Char('|') + line)
                && !found.contains(entry))
                found << entry;
        }
        for (const QString &entry : uncitedLinesOfEachForm(results[i].path)) {
            if (!known.contains(entry) && !found.contains(entry))
                found << entry;
        }
        // The test values of the developer's return add up to nothing.
        if (cases[i].jurisdiction != Province::None) {
            for (const QString &entry : sumFaultsOfEachForm(text)) {
                if (!known.contains(entry) && !found.contains(entry))
                    found << entry;
            }
        }
        EXPECT_EQ(found, QStringList());
    }
}

// A printed row of a form: its words, and whether it prints a value in the amount columns.
struct PrintedRow
{
    QString text;
    bool valued = false;
};

// The rows of each printed page, top to bottom: a row's cells hold its lines closer together than
// the rows stand, so lines that close are the wrapped words of one row.
std::vector<std::vector<PrintedRow>> printedRowsOfEachPage(const QString &pdf)
{
    constexpr double rowStep = 11.0;
    // The lines table's two value columns take the right 2.6 of its 7.8 parts of a letter page
    // between 40-point margins.
    constexpr double valueColumns = 40.0 + 532.0 * 5.2 / 7.8;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    static const QRegularExpression number(QStringLiteral("^-?\\(?[\\d,]+(\\.\\d+)?%?\\)?$"));
    std::vector<std::vector<PrintedRow>> pages;
    const QString html
        = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString &page : html.split(QLatin1String("<page ")).mid(1)) {
        // The words of each line by its top, left to right.
        std::map<double, std::map<double, QString>> lines;
        for (auto found = word.globalMatch(page); found.hasNext();) {
            const QRegularExpressionMatch next = found.next();
            QString text = next.captured(3);
            text.replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            double top = next.captured(2).toDouble();
            // Words of one line, in other fonts, stand a little higher or lower.
            const auto near = lines.lower_bound(top - 2.0);
            if (near != lines.end() && near->first < top + 2.0)
                top = near->first;
            lines[top][next.captured(1).toDouble()] = text;
        }
        std::vector<PrintedRow> rows;
        double previous = -100.0;
        for (const auto &[top, words] : lines) {
            if (top - previous >= rowStep || rows.empty())
                rows.emplace_back();
            PrintedRow &row = rows.back();
            for (const auto &[left, text] : words) {
                row.text += (row.text.isEmpty() ? QString() : QStringLiteral(" ")) + text;
                row.valued = row.valued || (left >= valueColumns && number.match(text).hasMatch());
            }
            previous = top;
        }
        pages.push_back(rows);
    }
    return pages;
}

QStringList uncitedLinesOfEachForm(const QString &pdf)
{
    const QStringList headers = pdfText(pdf).split(QLatin1Char('\f'));
    const std::vector<std::vector<PrintedRow>> pages = printedRowsOfEachPage(pdf);
    // Each form's rows, its pages together.
    std::vector<std::pair<QString, QStringList>> forms;
    for (size_t page = 0; page < pages.size() && int(page) < headers.size(); ++page) {
        const QString form = formOfHeader(headers[int(page)].trimmed().section('\n', 0, 0));
        if (forms.empty() || forms.back().first != form)
            forms.emplace_back(form, QStringList());
        // Without its amounts, which stand among the words where they wrap.
        for (const PrintedRow &row : pages[page])
            forms.back().second << captionOf(row.text);
    }
    QStringList found;
    for (const auto &[form, rows] : forms) {
        QSet<QString> printed;
        for (const QString &row : rows) {
            for (const QString &number : openingNumbers(row))
                printed.insert(number);
        }
        // A form that numbers none of its lines cites them by their codes.
        if (printed.isEmpty())
            continue;
        for (const QString &row : rows) {
            const QStringList own = openingNumbers(row);
            for (const QString &number : citedNumbers(row)) {
                if (!printed.contains(number) && !own.contains(number)) {
                    found << form + QStringLiteral("|cites a line not printed|") + row;
                    break;
                }
            }
        }
    }
    return found;
}

// The stored return that holds every form, filled with test values: on each of its printed pages
// every row whose words work out its amount ("Add ...", "... minus ...", "Enter this amount ...")
// or whose ticked box claims one ("... enter $2,499 Yes") prints that amount, on its row or, for
// a rule that stands above its line, on the row right after.
TEST_F(PrintEngine, every_row_of_the_every_form_return_that_works_out_an_amount_prints_it)
{
    const EngineResult result = runEngine({QStringLiteral(EVERY_FORM_RETURN), out()});
    ASSERT_EQ(result.write, 0);
    const QStringList known = knownPrintFaults(QStringLiteral("test"));
    const QStringList headers = pdfText(result.path).split(QLatin1Char('\f'));
    const std::vector<std::vector<PrintedRow>> pages = printedRowsOfEachPage(result.path);
    ASSERT_GE(headers.size(), int(pages.size()));
    QStringList found;
    for (size_t page = 0; page < pages.size(); ++page) {
        const QString form = formOfHeader(headers[int(page)].trimmed().section('\n', 0, 0));
        const std::vector<PrintedRow> &rows = pages[page];
        for (size_t at = 0; at < rows.size(); ++at) {
            const bool nextValued = at + 1 < rows.size() && rows[at + 1].valued;
            const QString caption = captionOf(rows[at].text);
            if (!(worksOutAmount(caption) || claimsByTick(caption)) || rows[at].valued
                || nextValued)
                continue;
            const QString entry = form + QStringLiteral("|no amount|") + rows[at].text.simplified();
            if (!known.contains(entry) && !found.contains(entry))
                found << entry;
        }
    }
    EXPECT_EQ(found, QStringList());
}

// MB479 2023 personal tax credit of a married Manitoban: line 7 basic credit $195, line 9 the
// spouse's basic credit $195, line 12 (60900) lines 9 to 11 = 195.00, carried into the main
// column, and line 17 (61050) lines 7, 8 and 12 to 16 = 195 + 195 = 390.00. Each line the two
// sums add prints above them, the nil ones at 0.00: Bob is under 65 (line 10), has no
// disability (line 11), Ann has a spouse, so no eligible dependant (line 13), and nobody claims
// a disability, a disabled dependant or a child's credit (lines 14 to 16, counts 0). Every sum
// of both returns stands over the amounts it adds. T778 line 9 prints beside its rule: 5,500
// less the 3,250 Ann deducted = 2,250.00.
TEST_F(PrintEngine, a_couples_totals_print_with_the_lines_they_add)
{
    ASSERT_TRUE(QDir(out()).mkpath("ann"));
    ASSERT_TRUE(QDir(out()).mkpath("bob"));
    const QString file = savedManitobaCouple(path("Manitoba couple.r23"));
    const std::vector<EngineResult> results
        = runEngine({{file, out("ann")}, {file, out("bob"), 0, 1}});
    ASSERT_EQ(results[0].write, 0);
    ASSERT_EQ(results[1].write, 0);
    const QString ann = pdfText(results[0].path);
    const QString mb479 = formText(ann, QStringLiteral("MB479 (5007-TC)"));
    ASSERT_FALSE(mb479.isEmpty());
    EXPECT_EQ(lineWith(mb479, "Add lines 9 to 11"), "12 60900 Add lines 9 to 11. 195.00 195.00");
    EXPECT_EQ(lineWith(mb479, "Add the amounts on lines 7, 8"),
        "17 61050 Add the amounts on lines 7, 8, and 12 to 16 390.00");
    // Lines 7 to 17 by their numbers, each with the amounts it prints; lines 9 to 11 in the inner
    // column, left of the main one that line 17 ends.
    std::map<QString, QStringList> amountsOfLine;
    std::map<QString, int> endOfLine;
    for (const QString &line : mb479.split('\n')) {
        const QStringList numbers = openingNumbers(line.trimmed());
        const std::vector<PrintedAmount> amounts = printedAmounts(line);
        if (numbers.isEmpty() || amounts.empty() || numbers.front().toInt() < 7
            || numbers.front().toInt() > 17)
            continue;
        for (const PrintedAmount &amount : amounts)
            amountsOfLine[numbers.front()] << QString::number(amount.value, 'f', 2);
        endOfLine[numbers.front()] = amounts.front().end;
    }
    const std::map<QString, QStringList> added = {
        {"7", {"195.00"}},
        {"8", {"0.00"}},
        {"9", {"195.00"}},
        {"10", {"0.00"}},
        {"11", {"0.00"}},
        {"12", {"195.00", "195.00"}},
        {"13", {"0.00"}},
        {"14", {"0.00"}},
        {"15", {"0.00"}},
        {"16", {"0.00"}},
        {"17", {"390.00"}},
    };
    EXPECT_EQ(amountsOfLine, added) << mb479.toStdString();
    for (const char *inner : {"9", "10", "11", "12"})
        EXPECT_LT(endOfLine[inner], endOfLine["17"] - 2) << inner;
    // The example of a spouse who cannot be claimed prints only with its ticked box.
    EXPECT_FALSE(mb479.contains("confined in prison")) << mb479.toStdString();
    const QString bob = pdfText(results[1].path);
    for (const QString &text : {ann, bob}) {
        EXPECT_EQ(sumFaultsOfEachForm(text).filter(QRegularExpression(QStringLiteral("^MB479"))),
            QStringList());
    }
    const QString t778 = formText(bob, QStringLiteral("T778 - Child Care"));
    // Where the amount goes is said on its row, after its words.
    const QString line9 = lineWith(t778, "Line 7 minus line 8");
    EXPECT_TRUE(line9.startsWith(QLatin1String(
        "9 Line 7 minus line 8 (if negative, enter \"0\"). Allowable deduction. Enter")))
        << line9.toStdString();
    EXPECT_TRUE(line9.endsWith(QLatin1String(" 2,250.00"))) << line9.toStdString();
}

namespace {

// Every printed line of the form that holds the text, as the reader sees it.
QStringList linesWith(const QString &form, const QString &text)
{
    QStringList found;
    for (const QString &line : form.split('\n')) {
        if (line.contains(text))
            found << line.simplified();
    }
    return found;
}

// Ann Lee of Ontario with a partnership, a TL2, a T1223 and a T1221 whose boxes stand under a
// row of captions, a gift of shares on a T1170 and a farm property bought before 1972 on a
// T1163, calculated and saved.
QString savedCaptionedBoxesReturn(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::ON);
    CTaxData_Form *partnership = filer->firstForm(Form::T5013_PARTNERSHIP, true);
    setText(partnership, "fld_name_1", "Maple Rentals");
    setAmount(partnership, "fld_grossincome_1", 5000.0);
    setField<CIntField>(partnership, "fld_businesstype_1", 0);
    setField<CIntField>(partnership, "fld_accountmethod_1", 0);
    CTaxData_Form *tl2 = filer->firstForm(Form::TL2, true);
    setText(tl2, "fld_EmployerPhone", "6135550123");
    setText(tl2, "fld_EmployerPhoneExt", "12");
    setField<CDateField>(tl2, "fld_EmployerDate", QDate(2023, 12, 15));
    CTaxData_Form *t1223 = filer->GetFormData(Form::T1223, true);
    setText(t1223, "fld_telephone", "6135550100");
    setField<CDateField>(t1223, "fld_certdate", QDate(2023, 11, 30));
    CTaxData_Form *t1221 = filer->GetFormData(Form::T1221, true);
    setText(t1221, "fld_id_1", "FTS-1");
    setAmount(t1221, "fld_exp_1", 2500.0);
    CTaxData_Form *t1170 = filer->GetFormData(Form::T1170, true);
    setText(t1170, "fld_share_num_1", "100");
    setText(t1170, "fld_share_name_1", "ABC Corp class A");
    setText(t1170, "fld_share_year_1", "2015");
    setAmount(t1170, "fld_share_disposition_1", 10000.0);
    setAmount(t1170, "fld_share_costbase_1", 6000.0);
    setAmount(t1170, "fld_share_eligibleamt_1", 8000.0);
    CTaxData_Form *t1163 = filer->firstForm(Form::T1163, true);
    setText(t1163, "fld_areaA_1972_year_1", "1970");
    setText(t1163, "fld_areaA_1972_property_1", "Barn");
    setText(t1163, "fld_areaA_1972_month_1", "Mar");
    setAmount(t1163, "fld_areaA_1972_cost_1", 20000.0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// A box the page shows under a caption of a row of captions prints beside its own caption, not
// in a line of values under a line of all the captions; a T1170 gift prints as two chart lines
// each opening with the gift's texts, and Part XVII of the T1163 once, under its heading.
// T1170 columns, by hand: (5) = (2) - (3) - (4) = 10,000 - 6,000 - 0 = 4,000; with an advantage
// the eligible amount (6) is 8,000, so (7) = (5) x (6) / (2) = 4,000 x 8,000 / 10,000 = 3,200 at
// the zero inclusion rate and (8) = (5) - (7) = 800 at 50%; the totals of (2) and (7) stand on
// lines 68220 and 68230.
TEST_F(PrintEngine, boxes_under_a_row_of_captions_print_each_beside_its_own_caption)
{
    const EngineResult result = runEngine({savedCaptionedBoxesReturn(path("Boxes.r23")), out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);

    const struct
    {
        const char *form;
        PrintedLines lines;
    } cases[] = {
        {"T5013 Partnership",
            {{"Partnership Name:", "Maple Rentals"},
                {"Gross income (loss)", "5,000.00"},
                {"Accounting method", "Cash"},
                {"Business Type", "Rental"}}},
        {"TL2 - ",
            {{"Period of employment during Year", "2023"},
                {"Date", "2023-12-15"},
                {"Telephone number", "6135550123"},
                {"ext", "12"}}},
        {"T1223 - ",
            {{"Date", "2023-11-30"}, {"Telephone number", "6135550100"}, {"Tax Year", "2023"}}},
        {"T1221 - ",
            {{"Tax year", "2023"},
                {"Identification Number", "FTS-1"},
                {"Enter the amount of qualifying expenses.", "2,500.00"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const QString form = formText(text, QLatin1String(c.form));
        ASSERT_FALSE(form.isEmpty());
        expectPrinted(form, c.lines, {});
    }

    const QString t1170 = formText(text, QStringLiteral("T1170 - "));
    EXPECT_EQ(lineWith(t1170, QStringLiteral("Totals: (2)")),
        QStringLiteral("68220 Totals: (2) Proceeds of disposition 10,000.00"));
    EXPECT_EQ(lineWith(t1170, QStringLiteral("Totals: (7)")),
        QStringLiteral("68230 Totals: (7) Gain eligible for 0% inclusion rate 3,200.00"));
    EXPECT_EQ(lineWith(t1170, QStringLiteral("Totals: (8)")),
        QStringLiteral("Totals: (8) Gain eligible for 50% inclusion rate 800.00"));
    EXPECT_EQ(linesWith(t1170, QStringLiteral("ABC Corp")),
        QStringList({QStringLiteral("100 ABC Corp class A 2015 10,000.00 6,000.00"),
            QStringLiteral("100 ABC Corp class A 2015 4,000.00 8,000.00 3,200.00 800.00")}));
    const QStringList barn
        = linesWith(formText(text, QStringLiteral("T1163 - ")), QStringLiteral("Barn"));
    ASSERT_EQ(barn.size(), 1);
    EXPECT_TRUE(barn.front().startsWith(QLatin1String("1970 Barn Mar 20,000.00")))
        << barn.front().toStdString();
}

// A single resident of the province with one T4 of the employment income given, its provincial
// tax and credit forms calculated and saved; a child's name given, the child in the form's chart
// of young children; the form's boxes named ticked.
QString savedEmployeeReturn(const QString &file,
    ENUMTYPE_PROVINCE province,
    ENUMTYPE_FORM form,
    double income,
    const char *child = nullptr,
    const std::vector<const char *> &ticked = {})
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", income);
    CTaxData_Form *data = filer->GetFormData(form, true);
    if (child) {
        EXPECT_TRUE(setText(data, "fld_child_name_1", child));
        EXPECT_TRUE(setText(data, "fld_relation_1", "Daughter"));
    }
    for (const char *box : ticked)
        setField<CBoolField>(data, box, 1);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// Each Atlantic province's return prints its own package: Prince Edward Island's is 5002 (T1
// 5002-R, PE428 5002-C) and Nova Scotia's 5003 (T1 5003-R, NS428 5003-C), never the other's.
TEST_F(PrintEngine, nova_scotia_and_prince_edward_island_print_their_own_package_numbers)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        const char *t1;
        const char *form428;
        const char *other;
    } cases[] = {
        {"pe",
            Province::PE,
            "T1 (5002-R) - Income Tax and Benefit Return",
            "PE428 (5002-C) - Prince Edward Island Tax and Credits",
            "5003-"},
        {"ns",
            Province::NS,
            "T1 (5003-R) - Income Tax and Benefit Return",
            "NS428 (5003-C) - Nova Scotia Tax and Credits",
            "5002-"},
    };
    const std::vector<EngineResult> results = printEachCase(cases,
        [](const auto &c, const QString &file) { return savedResidentReturn(file, c.province); });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString text = pdfText(results[i].path);
        EXPECT_TRUE(t1Text(text).startsWith(QLatin1String(cases[i].t1)));
        EXPECT_TRUE(text.contains(QLatin1String(cases[i].form428)));
        EXPECT_FALSE(text.contains(QLatin1String(cases[i].other)));
    }
}

// BC479 2023 sales tax credit, claimed by a single British Columbian with income of 10,000:
// line 6 10,000, line 7 $15,000, line 8 10,000 - 15,000 is negative, 0; line 9 $75, line 11
// 75.00, line 12 0 x 2% = 0, line 13 75 - 0 = 75.00. The words on who may claim print before
// the credit's lines, not after its income.
TEST_F(PrintEngine, a_claimed_sales_tax_credit_prints_from_its_income_to_the_credit)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::BC);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 10000.0);
    setField<CBoolField>(filer->GetFormData(Form::BC479, true), "fld_bClaimSaleTaxCredit", 1);
    family.Calculate(-1, nullptr);
    const QString file = path("Bc sales tax.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString bc479 = formText(pdfText(result.path), QStringLiteral("BC479"));
    ASSERT_FALSE(bc479.isEmpty());
    expectPrinted(bc479,
        {{"Add the amounts from line 5 in column 1 and column 2", "10,000.00"},
            {"If you had a spouse or common-law partner on December 31, 2023, enter", "15,000.00"},
            {"Basic sales tax credit", "75.00"},
            {"Line 9 plus line 10", "75.00"},
            {"Line 11 minus line 12", "75.00"}},
        {});
    EXPECT_LT(bc479.indexOf("Otherwise, enter $15,000."), bc479.indexOf("this credit for both"));
    EXPECT_LT(bc479.indexOf("this credit for both"), bc479.indexOf("Basic sales tax credit"));
}

// Words and column headings a page breaks over rows print whole, in the 2023 forms' words.
// BC479 line 22: lines 17 + 18 + 20 = 0 + 1,000 + 500 = 1,500.00; T1256-1 line 3: lines 1 to 2A
// = 0 + 3,000 + 2,000 = 5,000.00.
TEST_F(PrintEngine, words_and_column_headings_a_page_breaks_over_rows_print_whole)
{
    struct Case
    {
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        const char *title;
        std::vector<std::pair<const char *, double>> amounts;
        std::vector<const char *> whole;
    };
    const std::vector<Case> cases = {
        {Province::BC,
            Form::BC479,
            "BC479",
            {{"fld_60490", 1000.0}, {"fld_60495", 500.0}},
            {"If you had a spouse or common-law partner on December 31, only one of you can claim "
             "this credit for both of you.",
                "Enter the following information from your Certificate SBVC 10 for shares "
                "acquired in 2023:",
                "Enter your venture capital tax credit from Certificate SBVC 10 for shares "
                "purchased during the first 60 days of 2024 that you elect to claim in 2023:",
                "Income calculation for the sales tax credit",
                "Column 1: You; Column 2: Spouse"}},
        {Province::MB,
            Form::T1256_1,
            "T1256-1",
            {{"fld_60855", 3000.0}, {"fld_60856", 2000.0}},
            {"Enter the credit amount from Slip T2SBVCTC (MAN.) for shares issued before April 7, "
             "2021. (maximum $202,500)",
                "Enter the credit amount from Slip T2SBVCTC (MAN.) for shares issued after April "
                "6, "
                "2021. (maximum $225,000)"}},
        {Province::NL,
            Form::NL428,
            "NL428",
            {},
            {"Adjusted family income calculation for the Newfoundland and Labrador low-income tax "
             "reduction",
                "Column 1: You; Column 2: Your spouse or common-law partner"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, c.province);
        setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 15000.0);
        CTaxData_Form *form = filer->GetFormData(c.form, true);
        for (const auto &[key, amount] : c.amounts)
            setAmount(form, key, amount);
        if (c.form == Form::BC479)
            setField<CBoolField>(form, "fld_bClaimSaleTaxCredit", 1);
        family.Calculate(-1, nullptr);
        const QString file = path(QStringLiteral("%1.r23").arg(QLatin1String(c.title)));
        ASSERT_EQ(family.saveToFile(file, 2), 0);
        const EngineResult result = runEngine({file, out()});
        ASSERT_EQ(result.write, 0);
        QString text = formText(pdfText(result.path), QLatin1String(c.title));
        ASSERT_FALSE(text.isEmpty());
        // The words as one reads them on: without the line codes and the amounts beside them.
        static const QRegularExpression codes(QStringLiteral("(^|\\n)\\s*\\d{5}\\s"));
        static const QRegularExpression amounts(QStringLiteral("\\s-?[\\d,]+\\.\\d\\d(?=\\s|$)"));
        text = text.replace(codes, QStringLiteral("\n")).replace(amounts, QString()).simplified();
        for (const char *words : c.whole)
            EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    }
}

// A single parent of the province with employment income of 40,000 and two children, Ava born
// 2020-03-15 and Leo born 2022-08-01, calculated and saved.
QString savedYoungFamily(const QString &file, ENUMTYPE_PROVINCE province)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 40000.0);
    DependantInfoStruct &deps = family.getDepInfo();
    deps.AllocData(2);
    const std::pair<const char *, QDate> children[]
        = {{"Ava", QDate(2020, 3, 15)}, {"Leo", QDate(2022, 8, 1)}};
    for (int i = 0; i < 2; ++i) {
        deps.GetAt(i)->setFirstName(children[i].first);
        deps.GetAt(i)->setLastName("Lee");
        deps.GetAt(i)->m_dob = children[i].second;
        deps.GetAt(i)->m_nRelationship = i;
    }
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

// The chart of the children a 428 counts prints under its heading. PE428 2023 lines 58229 and
// 58230: both children under 6 all year, 12 + 12 = 24 months x $100 = 2,400.00. SK428: the
// chart lists the children line 58209 counts.
TEST_F(PrintEngine, the_children_a_428_counts_print_in_its_chart)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        const char *title;
        const char *heading;
        PrintedLines lines;
    } cases[] = {
        {"pe",
            Province::PE,
            "PE428 (5002-C)",
            "Amount for young children (Complete the chart below)",
            {{"Ava Lee", "12"},
                {"Leo Lee", "12"},
                {"Number of months", "24"},
                {"X $100 =", "2,400.00"},
                {"Total number of eligible months for all children", "24"}}},
        {"sk", Province::SK, "SK428 (5008-C)", "Details of dependent children", {{"Leo Lee", ""}}},
    };
    const std::vector<EngineResult> results = printEachCase(cases,
        [](const auto &c, const QString &file) { return savedYoungFamily(file, c.province); });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(pdfText(results[i].path), QLatin1String(cases[i].title));
        ASSERT_FALSE(form.isEmpty());
        expectPrinted(form, cases[i].lines, {});
        EXPECT_LT(form.indexOf(QLatin1String(cases[i].heading)), form.indexOf("Leo Lee"));
    }
}

// The spouse's taxable income of a provincial Schedule 2 prints as the one line the form has: the
// spouse's tax divided by the lowest rate beside what it comes to, under the form's words once.
// Manitoba 2023, the spouse's taxable income 40,002 above the threshold of 36,842: their line 8
// 3,978.94 (36,842 x 10.8 %) + 3,160 x 12.75 % = 402.90, 4,381.84; line 6 4,381.84 / 10.8 % =
// 40,572.59.
TEST_F(PrintEngine, a_provincial_schedule_2_prints_the_spouses_income_on_one_line)
{
    const QString file = path(QStringLiteral("spouse_income.r23"));
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startMarriedReturn(*filer, Province::MB, "Ann", "Lee", "046454286", QDate(1955, 5, 1));
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
        t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 40002.0;
        t1->fld_ws_spouseinc.fld_SpouseIncomeLine260 = 40002.0;
        ASSERT_NE(filer->GetFormData(Form::MB_S2, true), nullptr);
        family.Calculate(-1, nullptr);
        ASSERT_EQ(family.saveToFile(file, 2), 0);
    }
    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    // By its title: MB428's line 40 names the schedule too.
    const QString form = formText(pdfText(result.path), QStringLiteral("MB(S2) (5007-S2)"));
    ASSERT_FALSE(form.isEmpty()) << pdfText(result.path).toStdString();
    const QString words = printedWords(form);
    EXPECT_EQ(words.count(QLatin1String("amount from line 8 of their Form MB428")), 1)
        << form.toStdString();
    EXPECT_TRUE(words.contains(QLatin1String(
        "6 Enter the amount from line 26000 of their return if it is $36,842 or less. If the "
        "amount is more than $36,842, enter instead the result of the following calculation: "
        "amount from line 8 of their Form MB428 / 10.8% =")))
        << form.toStdString();
    // The two amounts at the end of the line's words.
    EXPECT_TRUE(form.contains(
        QRegularExpression(QStringLiteral("/ 10\\.8% =\\s+4,381\\.84\\s+40,572\\.59\\n"))))
        << form.toStdString();
    // Each line that lines 5 ("Add lines 1 to 4") and 10 ("Add lines 7 to 9") add prints under
    // its number, 0.00 where nil: lines 2, 3 and 8 too.
    for (const auto &[number, caption] : {std::pair {"2 59050", "from line 58360 of his or her"},
             std::pair {"3 59070", "from line 58440 of his or her"},
             std::pair {"8", "Amount from line 28 of their Form MB428"}}) {
        const QString line = lineWith(form, QLatin1String(caption));
        EXPECT_TRUE(line.startsWith(QLatin1String(number) + ' ')) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QLatin1String(" 0.00"))) << line.toStdString();
    }
}

// The medical expense threshold is a figure of every return, worked from its net income: without
// medical expenses the T1 and ON428 print it, and the line that subtracts it 0.00, never "Does not
// apply". Ontario, single, T4 of 40,000 (nothing deducted): line 23600 40,000. T1: line 108 3 % =
// 1,200.00, line 109 the less of 2,635 and 1,200, 1,200.00, line 110 0 - 1,200 < 0, 0.00. ON428:
// line 37 40,000.00, line 39 1,200.00, line 40 the less of 2,685 and line 39, 1,200.00, line 41
// 0.00.
TEST_F(PrintEngine, the_medical_expense_threshold_prints_its_figures_without_medical_expenses)
{
    const EngineResult result = runEngine(
        {savedEmployeeReturn(path("Threshold.r23"), Province::ON, Form::ON428, 40000.0), out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    const QString t1 = t1Text(text);
    expectPrinted(t1,
        {{"Amount from line 23600 X 3% =", "40,000.00 1,200.00"},
            {"Minus: $2,635 or the amount from line 108", "1,200.00"},
            {"Line 107 minus line 109", "0.00"}},
        {"Does not apply"});
    EXPECT_TRUE(lineWith(t1, "Line 107 minus line 109").startsWith(QLatin1String("110 ")));
    const QString ontario = formText(text, QStringLiteral("ON428 (5006-C)"));
    expectPrinted(ontario,
        {{"Line 23600 of your return", "40,000.00"},
            {"Line 37 multiplied by line 38", "1,200.00"},
            {"Enter whichever is less: $2,685 or line 39", "1,200.00"},
            {"Line 36 minus line 40", "0.00"}},
        {});
    EXPECT_TRUE(
        lineWith(ontario, "Enter whichever is less: $2,685").startsWith(QLatin1String("40 ")));
}

// The provincial forms print the parts that apply, each line under its caption: no base amount
// of a spouse or dependant on a single filer's; the medical expense threshold, which the form
// works out on every return, 3 % of 40,000 = 1,200.00, less than Nova Scotia's 1,637 and
// Alberta's 2,714. Ontario's basic personal amount 2023 is 11,865. PE 2023: 31,984 x
// 9.8% = 3,134.43; 40,000: + 8,016 x 13.8% = 1,106.21, tax 4,240.64 less the basic personal
// amount 12,750 x 9.8% = 1,249.50 = 2,991.14 on lines 59 to 67, no surtax (under 12,500), and
// a low-income reduction of 0 leaves nothing unused for a spouse. 120,000: + 31,985 x 13.8% =
// 4,413.93 + 56,031 x 16.7% = 9,357.18, 16,905.54 - 1,249.50 = 15,656.04 on line 65, surtax
// (15,656.04 - 12,500) x 10% = 315.60, line 67 15,971.64.
TEST_F(PrintEngine, provincial_forms_print_only_the_parts_that_apply_each_under_its_caption)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        const char *title;
        double income;
        PrintedLines lines;
        std::vector<const char *> absent;
        const char *child;
    } cases[] = {
        {"pe40000",
            Province::PE,
            Form::PE428,
            "PE428",
            40000.0,
            {{"Line 57 minus line 58", "2,991.14"}, {"Add lines 65 and 66.", "2,991.14"}},
            {"surtax",
                "Amount from line 65",
                "Unused low-income tax reduction that can be",
                "Amount from line 67",
                "Details of young children",
                "Base amount 1",
                "spouse's net income"}},
        {"pe120000",
            Province::PE,
            Form::PE428,
            "PE428",
            120000.0,
            {{"P.E.I. surtax:", ""},
                {"Amount from line 65 minus $12,500.00, then multiply 10% =", "15,656.04 315.60"},
                {"Add lines 65 and 66.", "15,971.64"}},
            {"Details of young children"}},
        // No rent paid: no renter's credit, neither its maximum nor its threshold; the sales
        // tax credit not claimed, none of its lines, its income included.
        {"bc40000",
            Province::BC,
            Form::BC479,
            "BC479",
            40000.0,
            {},
            {"Renter's tax credit maximum",
                "Income threshold",
                "60,000.00",
                "Income for sales tax credit",
                "The net income amount from line 23600"}},
        {"on40000",
            Province::ON,
            Form::ON428,
            "ON428",
            40000.0,
            {{"Basic personal amount, claim $11,865", "11,865.00"}},
            {"Base amount", "net income from line 23600 of their"}},
        {"ns40000",
            Province::NS,
            Form::NS428,
            "NS428",
            40000.0,
            {{"Amount from line 23600", "40,000.00"},
                {"Enter $1,637 or 3% of line 23600", "1,200.00"},
                {"Line 34 minus line 38", "0.00"}},
            {}},
        {"ab40000",
            Province::AB,
            Form::AB428,
            "AB428",
            40000.0,
            {{"Line 23600 of your return", "40,000.00"},
                {"Enter $2,714 or 3% of line 23600", "1,200.00"},
                {"Line 37 minus line 41", "0.00"}},
            {"Base amount", "net income from line 23600 of their"}},
        // ON 2023 at 120,000: 49,231 x 5.05% = 2,486.17, + 49,232 x 9.15% = 4,504.73, + 21,537
        // x 11.16% = 2,403.53, 9,394.42 less 11,865 x 5.05% = 599.18 is 8,795.24 on line 65;
        // surtax (8,795.24 - 5,315) x 20% = 696.05 and (8,795.24 - 6,802) x 36% = 717.57. Each
        // band reads as the form's line, its note unbroken before line 69.
        {"on120000",
            Province::ON,
            Form::ON428,
            "ON428",
            120000.0,
            {{"Line 63 minus line 64", "8,795.24"},
                {"(Line 65 minus $5,315) X 20% (if negative, enter '0')", "696.05"},
                {"(Line 65 minus $6,802) X 36% (if negative, enter '0')", "717.57"},
                {"If the amount is less than $5,315, enter 0 on line 68", ""}},
            {"X 20% =", "X 36% ="}},
        // NB low-income tax reduction 2023 at 30,000 (no spouse or dependant): line 78 746, line
        // 81 30,000 - 20,385 = 9,615, line 83 9,615 x 3% = 288.45, line 84 746 - 288.45 =
        // 457.55; tax 30,000 x 9.4% = 2,820 less 12,458 x 9.4% = 1,171.05 is 1,648.95 on line 74,
        // line 85 1,648.95 - 457.55 = 1,191.40. Lines 80 and 82, not held in the file, print the
        // form's base amount and rate.
        {"nb30000",
            Province::NB,
            Form::NB428,
            "NB428",
            30000.0,
            {{"Enter the amount from line 73", "30,000.00"},
                {"Base amount", "20,385.00"},
                {"Line 79 minus line 80", "9,615.00"},
                {"Applicable rate", "3%"},
                {"Multiply line 81 by line 82", "288.45"},
                {"(if negative, enter '0') New Brunswick low-income", "457.55"},
                {"Line 74 minus line 84", "1,191.40"}},
            {}},
        // NL428 2023 low-income tax reduction of a single filer at 25,000: line 98 the basic
        // reduction 936, line 101 25,000 - 22,447 = 2,553, line 103 2,553 x 16% = 408.48, line
        // 104 936 - 408.48 = 527.52, in the inner column and carried into the main one. With no
        // spouse nothing is left to transfer: lines 106 to 108 do not print.
        {"nl25000",
            Province::NL,
            Form::NL428,
            "NL428",
            25000.0,
            {{"Line 99 minus line 100", "2,553.00"},
                {"Multiply line 101 by line 102", "408.48"},
                {"Line 98 minus line 103 (if negative, enter '0')", "527.52 527.52"}},
            {"claimed by your spouse", "Amount from line 104", "Unused amount"}},
        // NU479 at 30,000: adjusted net income 30,000, basic credit 30,000 x 2% = 600 (under
        // the $1,500 maximum), no supplement claimed, so lines 14 and 21 are 600 as well and lines
        // 9
        // to 13 of the supplement do not print.
        {"nu30000",
            Province::NU,
            Form::NU479,
            "NU479",
            30000.0,
            {{"Adjusted net income: line 3 minus line 4", "30,000.00"},
                {"Basic credit: multiply line 6 by line 7", "600.00"},
                {"Total Cost of living supplement: add lines 8 and 13.", "600.00"},
                {"Nunavut credits: add lines 14 and 20.", "600.00"}},
            {"Base amount", "Multiply line 11 by line 12", "supplement: multiply"}},
        // NU428's chart of young children, its column headings with it, prints only with a
        // child in it.
        {"nu428",
            Province::NU,
            Form::NU428,
            "NU428 (",
            40000.0,
            {},
            {"Details of dependent children", "Child's name"}},
        {"nu428child",
            Province::NU,
            Form::NU428,
            "NU428 (",
            40000.0,
            {{"Details of dependent children for age 6 or younger", ""},
                {"Child's name Relationship to you", "Social insurance number"},
                {"Ava Lee", "Ava Lee Daughter"}},
            {},
            "Ava Lee"},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedEmployeeReturn(file, c.province, c.form, c.income, c.child);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(pdfText(results[i].path), QLatin1String(cases[i].title));
        ASSERT_FALSE(form.isEmpty());
        expectPrinted(form, cases[i].lines, cases[i].absent);
        if (cases[i].province == Province::BC) {
            // A resident's T1 is the return of the province's package, its rows citing the
            // line numbers the paper shows: total income 40,000 of the one T4, net income 40,000
            // carried into Step 4 as its line 57, and with no deduction on line 67 (25700)
            // taxable income 40,000 - 0 = 40,000.
            const QString t1 = t1Text(pdfText(results[i].path));
            EXPECT_TRUE(t1.startsWith("T1 (5010-R) - Income Tax and Benefit Return\n"))
                << t1.left(200).toStdString();
            expectPrinted(t1,
                {{"Add lines 10100 to 13010.", "40,000.00"},
                    {"Enter your total income from line 15000.", "40,000.00"},
                    {"Enter your net income from line 23600.", "40,000.00"},
                    {"Line 57 minus line 67 (if negative, enter 0)", "40,000.00"}},
                {"Non-Residents", "line 31.", "Add lines 1 to 20", "Line 55 minus line 65"});
            // The bracket chart's instruction stands alone above its column headings, and line
            // 40600 reads by its name: 40,000 x 15% = 6,000 less (15,000 + 1,368) x 15% =
            // 2,455.20 is 3,544.80, with no surtax or credit between lines 42900 and 40600.
            const QStringList rows = t1.split('\n');
            EXPECT_TRUE(rows.contains(QStringLiteral(
                "             Complete the appropriate column depending on the amount on line "
                "26000")));
            EXPECT_TRUE(t1.contains(
                QRegularExpression("\\n\\s+Line 26000 is\\s+<= \\$53,359\\s+<= \\$106,717\\s+<= "
                                   "\\$165,430\\s+<= \\$235,675\\s+> \\$235,675\\n")));
            EXPECT_TRUE(
                t1.contains(QRegularExpression("\\n133 40600\\s+Federal tax\\s+3,544\\.80\\n")));
        }
        // No line number stands alone on a line.
        EXPECT_FALSE(form.contains(QRegularExpression("\\n\\s*\\d{1,3}\\s*\\n")))
            << form.toStdString();
    }
}

// A single filer's form whose sum cites a line of a part that does not apply (no spouse, no
// dependant, no supplement claimed) prints that line by its number alone, so that each cited
// number stands on the paper and nothing else of the part does.
TEST_F(PrintEngine, a_cited_line_of_a_part_that_does_not_apply_prints_its_number_alone)
{
    struct Case
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        const char *title;
        QStringList numbers;
        const char *partWords;
    };
    // NU479 line 14 adds lines 8 and 13 (13 the single parents' supplement); NL428 line 25
    // adds lines 16, 17, 20, 23 and 24 (20 the spouse amount, 23 the eligible dependant's); its
    // medical expense threshold applies to every return.
    const Case cases[] = {
        {"nu479",
            Province::NU,
            Form::NU479,
            "NU479",
            {QStringLiteral("13")},
            "Cost of living supplement for single parents"},
        {"nl428",
            Province::NL,
            Form::NL428,
            "NL428",
            {QStringLiteral("20"), QStringLiteral("23")},
            "Amount for an eligible dependant"},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const Case &c, const QString &file) {
              return savedEmployeeReturn(file, c.province, c.form, 30000.0);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(pdfText(results[i].path), QLatin1String(cases[i].title));
        ASSERT_FALSE(form.isEmpty());
        QStringList numbers;
        for (const QString &line : form.split('\n')) {
            if (line.simplified().endsWith(QLatin1String(" Does not apply")))
                numbers << openingNumbers(line.simplified()).join(' ');
        }
        EXPECT_EQ(numbers, cases[i].numbers);
        EXPECT_FALSE(form.contains(QLatin1String(cases[i].partWords)));
    }
}

// A line whose box claims its amount prints the box's words, the tick and the amount on one row,
// the words the page ends the box's sentence with too. 2023: SK428 lines 58315 and 58317 are
// $3,000 each; PE428 line 63510 claims $1,000 and NU428 line 62290 $671, as their words say;
// T1014 level 3 (line 63440) is $2,000 and level 4 (line 63450) $2,500.
// SK428 and T1159 word their lines by the forms' own numbers, so the paper prints each line's
// number, ahead of its code where it has one. SK428 of a single filer under 65 with a T4 of
// 60,000: line 9 the basic personal amount 17,661 and no other claim of lines 10 to 19, so line
// 20 is 17,661.00.
TEST_F(PrintEngine, sk428_and_t1159_print_the_line_numbers_their_words_cite)
{
    const EngineResult graduate = runEngine({savedGraduateReturn(path("Graduate.r23")), out()});
    ASSERT_EQ(graduate.write, 0);
    const QString sk428 = formText(pdfText(graduate.path), QStringLiteral("SK428"));
    ASSERT_FALSE(sk428.isEmpty());
    const std::pair<const char *, const char *> skLines[] = {
        {"Basic personal amount (claim", "9 58040 Basic personal amount (claim $17,661) 17,661.00"},
        {"Add lines 9, 10, 13, and 16 to 19", "20 Add lines 9, 10, 13, and 16 to 19 17,661.00"},
        {"Amount from line 20 on the previous page",
            "21 Amount from line 20 on the previous page 17,661.00"},
    };
    for (const auto &[label, line] : skLines)
        EXPECT_EQ(lineWith(sk428, QLatin1String(label)), QLatin1String(line));
    expectLinesOpenWith(sk428,
        {
            {"Line 21 plus line 30", "31 "},
            {"Add lines 52 and 55", "56 61500 "},
            {"your Saskatchewan tax on taxable income from line 8", "57 "},
            {"Line 79 minus line 80", "81 "},
        });

    const QString testReturn = path("testprint.r23");
    TabWndApp::createTestPrintFile(testReturn);
    const EngineResult every = runEngine({testReturn, out()});
    ASSERT_EQ(every.write, 0);
    const QString t1159 = formText(pdfText(every.path), QStringLiteral("T1159"));
    ASSERT_FALSE(t1159.isEmpty());
    expectLinesOpenWith(t1159,
        {
            {"Line 15000 minus line 23300", "1 26000 "},
            {"Enter the amount from line 8", "9 "},
            {"Minimum tax carryover (see line 40427", "10 40427 "},
            {"Line 9 minus line 10", "11 "},
            {"Add lines 11 and 12", "13 "},
            {"enter the amount from line 13", "43500 "},
        });
}

// The resident's T1 cites its lines by the 2023 form's numbers (5006-R: line 34 carries line
// 15000, Part A's chart is lines 69 to 75, line 147 is line 43500, line 166 line 48200), and
// prints each number ahead of the line's code; the non-resident's T1 cites codes where its pages
// number no line, and numbers no line the 2023 return does not have (the unused moving expense
// credit of earlier years, the program's own line, once marked "219a").
TEST_F(PrintEngine, the_t1_prints_the_line_numbers_its_words_cite)
{
    const QString testReturn = path("testprint.r23");
    TabWndApp::createTestPrintFile(testReturn);
    // An employee whose T4 had tax taken off: line 43700 makes the total credits print.
    const QString withheld = path("Withheld.r23");
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::SK);
        CTaxData_Form *t4 = filer->NewSlipData(Slip::T4, 0, 0)->data;
        setAmount(t4, "box_14", 60000.0);
        setAmount(t4, "box_22", 9000.0);
        family.Calculate(-1, nullptr);
        ASSERT_EQ(family.saveToFile(withheld, 2), 0);
    }
    const std::vector<EngineResult> results
        = runEngine(std::vector<EngineJob> {{savedGraduateReturn(path("Cited.r23")), out()},
            {savedNonResidentEmployee(path("CitedNR.r23")), out()},
            {testReturn, out()},
            {withheld, out()}});
    ASSERT_EQ(results[0].write, 0);
    const QString t1 = t1Text(pdfText(results[0].path));
    ASSERT_FALSE(t1.isEmpty());
    expectLinesOpenWith(t1,
        {
            {"Employment income (box 14", "1 10100 "},
            {"Lines 28 plus line 32", ""},
            {"Total income", "33 15000 "},
            {"Enter your total income from line 15000", "34 15000 "},
            {"Line 34 minus line 53", "54 23400 "},
            {"Line 57 minus line 67", "68 26000 "},
            {"Line 69 minus line 70", "71 "},
            {"Add lines 76 to 82", "83 "},
            {"Enter the subtotal amount on line 83", "84 "},
            {"Line 106 plus line 112", "113 33500 "},
            {"Enter the amount from line 75", "118 "},
            {"Line 120 minus line 124", "125 42900 "},
            {"Add lines 138 to 140", "141 42000 "},
            {"Add lines 42000 to 43200", "147 43500 "},
            {"Line 147 minus line 166", "167 "},
        });
    for (const char *gone : {"Add lines 74 to 80",
             "Add lines 83 to 93",
             "Line 146 minus line 163",
             "Add lines 149 to 165"})
        EXPECT_FALSE(t1.contains(QLatin1String(gone))) << gone;

    ASSERT_EQ(results[1].write, 0);
    const QString nr = t1Text(pdfText(results[1].path));
    ASSERT_FALSE(nr.isEmpty());
    expectLinesOpenWith(nr,
        {
            {"Add lines 30000 to 30500", ""},
            {"Complete the appropriate column depending on the amount above", ""},
            // Line 42000's words work with these codes: each prints, 0.00 for the employee.
            {"Canada workers benefit advance payments received", "41500 "},
            {"Special taxes (e.g. RESP", "41800 "},
            {"Line 40600 minus line 41600", "41700 "},
            {"Section 217 tax adjustment", "44500 "},
        });
    for (const char *gone : {"Line 35", "amount on line 35", "Add lines 71 to 77"})
        EXPECT_FALSE(nr.contains(QLatin1String(gone))) << gone;

    ASSERT_EQ(results[2].write, 0);
    expectLinesOpenWith(t1Text(pdfText(results[2].path)),
        {{"Unused moving expense credit from previous years", "Unused moving"}});

    ASSERT_EQ(results[3].write, 0);
    const QString credited = t1Text(pdfText(results[3].path));
    // By codes, as the page's unnumbered Yukon line 44100 is among those added; line 43700
    // 9,000.00 is the only credit.
    expectLinesOpenWith(credited, {{"Add lines 43700 to 47900", "166 48200 "}});
    EXPECT_TRUE(
        lineWith(credited, QStringLiteral("Add lines 43700 to 47900")).endsWith("9,000.00"));
    EXPECT_FALSE(credited.contains(QLatin1String("Add lines 149 to 165")));
}

// The codes a printed row's words cite ("lines 10100 and 10400 of your return", "Add lines 30000
// to 32600, and line 33200"), but for a run's lines between its ends and those the words place
// on another paper ("line 16 of Schedule A").
QStringList citedCodes(const QString &words)
{
    static const QRegularExpression cited(
        QStringLiteral("\\b[Ll]ines? ([0-9]{5}(?:(?:,? and |,? or |, | to | minus | plus )(?:line "
                       ")?[0-9]{5}\\b)*)(?! (of|on|in) (Schedule|Form|the guide))"));
    QStringList found;
    for (auto match = cited.globalMatch(words); match.hasNext();) {
        const QString codes = match.next().captured(1);
        for (auto code = QRegularExpression(QStringLiteral("[0-9]{5}")).globalMatch(codes);
             code.hasNext();)
            found << code.next().captured();
    }
    return found;
}

// A non-resident with a T4 of 30,000 and nothing withheld: the T1 prints each line its words
// cite, 0.00 where nil, each under the words of the 2023 return (5013-R), and adds on line 43500
// the lines the form names. By hand: line 26000 30,000 x 15% = 4,500.00; Part B 15,000 + 1,368
// (line 31260, the lesser of 1,368 and the 30,000 of lines 10100 and 10400) = 16,368 x 15% =
// 2,455.20; line 42900 4,500.00 - 2,455.20 = 2,044.80, the surtax 48% of it 981.50, line 42000
// and line 43500 3,026.30.
TEST_F(PrintEngine, a_non_residents_t1_prints_each_line_its_words_cite_in_whole_words)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    ASSERT_TRUE(setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 30000.0));
    const QString t1 = t1Text(printedText(family, QStringLiteral("CitedCodes.r23")));
    ASSERT_FALSE(t1.isEmpty());
    expectLinesOpenWith(t1,
        {
            {"Other employment income", "2 10400 "},
            {"Canada employment amount", "31260 "},
            {"Add line 33199 and the result of line 33099", "33200 "},
            {"Employment insurance premiums payable on self-employment", "42120 "},
            {"Add lines 42000, 42100, 42120, 42200, and 42800.", "43500 "},
            {"Canada caregiver amount for infirm children under 18 years of age", "30500 "},
        });
    EXPECT_EQ(lineWith(t1, QStringLiteral("Other employment income")),
        QStringLiteral("2 10400 Other employment income 0.00"));
    EXPECT_TRUE(lineWith(t1, QStringLiteral("Canada employment amount")).endsWith(" 1,368.00"));
    EXPECT_TRUE(lineWith(t1, QStringLiteral("This is your total")).endsWith(" 3,026.30"));
    // No line the 2023 return does not have, and no caption cut to fit beside its box.
    EXPECT_FALSE(t1.contains(QLatin1String("43000"))) << t1.toStdString();
    EXPECT_FALSE(t1.contains(QRegularExpression(QStringLiteral("\\n3050[0-9] +this amount"))))
        << t1.toStdString();

    QSet<QString> printed;
    for (const QString &line : t1.split(QLatin1Char('\n'))) {
        for (const QString &part : line.simplified().split(QLatin1Char(' ')).mid(0, 2)) {
            if (part.size() == 5 && part.toInt() > 0)
                printed.insert(part);
        }
    }
    QString words;
    for (const QString &line : t1.split(QLatin1Char('\n')))
        words += QLatin1Char(' ') + captionOf(line.simplified());
    for (const QString &code : citedCodes(words.simplified()))
        EXPECT_TRUE(printed.contains(code)) << code.toStdString();
}

// Each 428's words cite its lines by the 2023 form's own numbers: the paper prints each line's
// number ahead of its code, so that the rows a total adds and the line Part C takes its credits
// from can be found (an employee's return, T4 40,000).
TEST_F(PrintEngine, each_provinces_428_prints_the_line_numbers_its_words_cite)
{
    struct Line
    {
        const char *words;
        const char *number;
    };
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        const char *title;
        std::vector<Line> lines;
    } cases[] = {
        {"ab",
            Province::AB,
            Form::AB428,
            "AB428",
            {{"Basic personal amount", "9 58040 "},
                {"Add lines 9, 10, 13, 16, and 17.", "18 "},
                {"non-refundable tax credits from line 51", "55 "}}},
        {"bc",
            Province::BC,
            Form::BC428,
            "BC428",
            {{"Add lines 16, 17, 20, 23, and 24.", "25 "},
                {"Add lines 25, 33, and 34.", "35 "},
                {"non-refundable tax credits from line 60", "64 "}}},
        {"mb",
            Province::MB,
            Form::MB428,
            "MB428",
            {{"Add lines 9, 10, 13, 16, and 17.", "18 "},
                {"non-refundable tax credits from line 57", "61 "}}},
        {"nb",
            Province::NB,
            Form::NB428,
            "NB428",
            {{"Add lines 9, 10, 13, 16 and 17.", "18 "},
                {"non-refundable tax credits from line 51", "55 "}}},
        {"nl",
            Province::NL,
            Form::NL428,
            "NL428",
            {{"Add lines 16, 17, 20, 23, and 24.", "25 "},
                {"Labrador non-refundable tax credits from", "66 "}}},
        {"ns",
            Province::NS,
            Form::NS428,
            "NS428",
            {{"Add lines 9 to 14.", "15 "}, {"non-refundable tax credits from line 48", "52 "}}},
        {"nt",
            Province::NT,
            Form::NT428,
            "NT428",
            {{"Add lines 9, 10, 13, 16 and 17.", "18 "},
                {"non-refundable tax credits from line 51", "55 "}}},
        {"nu",
            Province::NU,
            Form::NU428,
            "NU428",
            {{"Add lines 9, 10, 13, and 16 to 18.", "19 "},
                {"non-refundable tax credits from line 52", "56 "}}},
        {"on",
            Province::ON,
            Form::ON428,
            "ON428",
            {{"Add lines 28 to 30.", "31 "}, {"non-refundable tax credits from line 50", "52 "}}},
        {"pe",
            Province::PE,
            Form::PE428,
            "PE428",
            {{"Add lines 9, 10, 13, and 16 to 18", "19 "},
                {"non-refundable tax credits from line 54", "58 "}}},
        {"yt",
            Province::YT,
            Form::YT428,
            "YT428",
            {{"Add lines 9 to 15.", "16 "}, {"non-refundable tax credits from line 49", "53 "}}},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedEmployeeReturn(file, c.province, c.form, 40000.0);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(
            pdfText(results[i].path), QLatin1String(cases[i].title) + QLatin1String(" ("));
        ASSERT_FALSE(form.isEmpty());
        for (const Line &line : cases[i].lines) {
            const QString printed = lineWith(form, QLatin1String(line.words));
            EXPECT_TRUE(printed.startsWith(QLatin1String(line.number)))
                << line.words << ": " << printed.toStdString();
        }
    }
}

TEST_F(PrintEngine, a_box_that_claims_an_amount_prints_its_words_beside_the_amount)
{
    struct Row
    {
        const char *words;
        const char *amount;
    };
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        ENUMTYPE_FORM form;
        std::vector<const char *> boxes;
        std::vector<Row> rows;
    } cases[] = {
        {"sk",
            Province::SK,
            Form::SK428,
            {"fld_ws_b58315", "fld_ws_b58317"},
            {{"26 58315 Volunteer firefighters' amount Yes", "3,000.00"},
                {"28 58317 Volunteer emergency medical first responders' amount Yes", "3,000.00"}}},
        {"pe",
            Province::PE,
            Form::PE428,
            {"fld_bFireFighterCredit"},
            {{"100 63510 Claim volunteer firefighter tax credit, Enter the amount on line 47900 of "
              "your return (Claim $1,000) Yes",
                "1,000.00"}}},
        {"nu",
            Province::NU,
            Form::NU428,
            {"fld_claim_6229"},
            {{"65 62290 Check to claim volunteer firefighters' tax credit, claim $671 Yes",
                "671.00"}}},
        {"bc",
            Province::BC,
            Form::T1014,
            {"fld_bPart2CompleteLevel3", "fld_bPart2CompleteLevel4"},
            {{"4 63440 If, in tax year, you completed level 3, enter $2,000. Yes", "2,000.00"},
                {"5 63450 If, in tax year, you completed level 4, enter $2,500. Yes", "2,500.00"}}},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedEmployeeReturn(file, c.province, c.form, 40000.0, nullptr, c.boxes);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        // Each printed row, its wrapped words together.
        QStringList printed;
        for (const std::vector<PrintedRow> &page : printedRowsOfEachPage(results[i].path)) {
            for (const PrintedRow &row : page)
                printed << row.text.simplified();
        }
        for (const Row &row : cases[i].rows) {
            // The row by its line number and code, as the paper prints them ahead of its words.
            const QString code = QRegularExpression(QStringLiteral("^(\\d+ )*\\d{5} "))
                                     .match(QLatin1String(row.words))
                                     .captured();
            const QStringList found = printed.filter(QRegularExpression("^" + code));
            ASSERT_EQ(found.size(), 1) << row.words;
            EXPECT_EQ(captionOf(found.front()), QLatin1String(row.words));
            EXPECT_TRUE(found.front().contains(QLatin1String(row.amount)))
                << found.front().toStdString();
        }
        // The words that end a box's sentence print with it, not on a row of their own.
        EXPECT_EQ(printed.filter(QRegularExpression("^responders' amount")), QStringList());
    }
}

namespace {

// Employment in Quebec beside the employment of a T4 of the person's province: its insurable
// earnings, EI premiums (box 18) and PPIP premiums (box 55).
struct QuebecEmployment
{
    double insurable = 0.0;
    double premiums = 0.0;
    double ppip = 0.0;
};

// A single resident of the province with one T4 of the EI insurable earnings and premiums given
// (none of them when 0), a second T4 of employment in Quebec where its earnings are given, and
// form T2204, calculated and saved.
QString savedEmploymentInsuranceReturn(const QString &file,
    ENUMTYPE_PROVINCE province,
    double insurable,
    double premiums,
    double otherEarnings,
    const QuebecEmployment &quebec = {})
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    const auto addT4 = [filer](ENUMTYPE_PROVINCE where, double earnings, double deducted) {
        auto *t4 = dynamic_cast<CSlipData_T4 *>(filer->NewSlipData(Slip::T4, 0, 0)->data);
        EXPECT_NE(t4, nullptr);
        t4->box_14 = earnings;
        t4->box_24 = earnings;
        t4->box_18 = deducted;
        t4->box_prov = where;
        return t4;
    };
    addT4(province, insurable, premiums);
    if (quebec.insurable > 0.0)
        addT4(Province::QC, quebec.insurable, quebec.premiums)->box_55 = quebec.ppip;
    EXPECT_NE(filer->GetFormData(Form::T2204, true), nullptr);
    if (otherEarnings > 0.0) {
        EXPECT_TRUE(setAmount(filer->GetFormData(Form::SCH13, true), "fld_5493", otherEarnings));
    }
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// T2204's required premiums print as the form's lines 10 and 11 read, each under its residence
// with line 1 and the premium worked out on it; the line of the residence that does not apply
// prints by its number as not applying, as line 12 takes line 10 or 11. 2023: 59,435 x 1.63 % =
// 968.7905, 968.79 (under the maximum 1,002.45); in Quebec 40,000 x 1.27 % = 508.00. An Ontario
// resident with an Ontario T4 of 20,000 and a Quebec one of 15,000: line 1 35,000, line 10
// 35,000 x 1.63 % = 570.50, whatever the province of employment; line 4 326.00 + 190.50 (box 18)
// + 74.10 (box 55) = 590.60, line 13 590.60 - 570.50 = 20.10. With
// premiums of 100 on no insurable earnings lines 10 and 11 are 0 x 1.63 % and 0 x 1.27 %, 0.00,
// and print so beside line 12's 0.00; line 13 is line 9, 100.00. Line 5,
// the premiums payable on other eligible earnings, 0.00 without them, prints on one line with its
// caption: 10,000 of Schedule 13 line 2 beside 40,000 insurable on T4s, Schedule 13 line 7
// 61,500 - 40,000 = 21,500, line 8 the lesser 10,000, line 10 10,000 x 1.63 % = 163.00; T2204
// line 4 40,000 x 1.63 % = 652.00 deducted, line 6 652.00 + 163.00 = 815.00.
TEST_F(PrintEngine, t2204_prints_each_required_premium_beside_its_residence)
{
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        double insurable;
        double premiums;
        double otherEarnings;
        PrintedLines lines;
        std::vector<const char *> absent;
        // The row of the line of the other residence, where one applies.
        const char *notApplying;
        QuebecEmployment quebec;
    } cases[] = {
        {"ontario",
            Province::ON,
            59435.0,
            968.79,
            0.0,
            {{"Required premiums:", ""},
                {"Residents of other than Quebec: amount from line 1 X 1.63% =",
                    "59,435.00 968.79"},
                {"Enter the amount from line 10 or line 11, whichever applies", "968.79"},
                {"Add lines 4 and 5.", "968.79"},
                // The lines that line 12 and line 6 work with print, 0.00 where nil.
                {"Total premiums payable (if applicable)", "0.00"}},
            {"Quebec residents: amount from line 1"},
            "11 Does not apply"},
        {"ontario resident employed in quebec too",
            Province::ON,
            20000.0,
            326.0,
            0.0,
            {{"Total EI insurable earnings", "35,000.00"},
                {"Total premiums deducted", "590.60"},
                {"Residents of other than Quebec: amount from line 1 X 1.63% =",
                    "35,000.00 570.50"},
                {"Enter the amount from line 10 or line 11, whichever applies", "570.50"},
                {"Line 9 minus line 12 (if negative, enter '0')", "20.10"}},
            {"Quebec residents: amount from line 1", "X 1.27% = 0.00"},
            "11 Does not apply",
            {15000.0, 190.5, 74.1}},
        {"other eligible earnings",
            Province::ON,
            40000.0,
            652.0,
            10000.0,
            {{"Total premiums deducted", "652.00"},
                {"Total premiums payable (if applicable): Residents of other than Quebec",
                    "163.00"},
                {"Add lines 4 and 5.", "815.00"}},
            {},
            "11 Does not apply"},
        {"quebec",
            Province::QC,
            40000.0,
            508.0,
            0.0,
            {
                {"Quebec residents: amount from line 1 X 1.27% =", "40,000.00 508.00"},
                {"Enter the amount from line 10 or line 11, whichever applies", "508.00"},
            },
            {"Residents of other than Quebec: amount from line 1"},
            "10 Does not apply"},
        {"no insurable earnings",
            Province::ON,
            0.0,
            100.0,
            0.0,
            {{"Total premiums deducted from line 4 above", "100.00"},
                {"Residents of other than Quebec: amount from line 1 X 1.63% =", "0.00 0.00"},
                {"Quebec residents: amount from line 1 X 1.27% =", "0.00 0.00"},
                {"Enter the amount from line 10 or line 11, whichever applies", "0.00"},
                {"Line 9 minus line 12 (if negative, enter '0')", "100.00"}},
            {},
            nullptr},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedEmploymentInsuranceReturn(
                  file, c.province, c.insurable, c.premiums, c.otherEarnings, c.quebec);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString form = formText(pdfText(results[i].path), QStringLiteral("T2204 - "));
        ASSERT_FALSE(form.isEmpty());
        expectPrinted(form, cases[i].lines, cases[i].absent);
        QStringList rows;
        for (const QString &row : form.split('\n'))
            rows << row.simplified();
        EXPECT_EQ(rows.filter(QStringLiteral("Does not apply")),
            cases[i].notApplying ? QStringList {QString::fromLatin1(cases[i].notApplying)}
                                 : QStringList())
            << form.toStdString();
    }
}

namespace {

// A BC professional's T2125 with a building bought in the year (class 1, 200,000 of which a
// personal part of 50,000), a laptop bought (class 50, 2,400, personal part 400), a lathe sold
// (class 8, 3,000) and a shed sold (class 1, 40,000, personal part 10,000), land bought for
// 50,000 and sold for 20,000, and an agreement with one associated partnership that takes the
// whole immediate expensing limit of 1,000,000; a T776 with a duplex bought (class 1,
// 300,000) and a class 1 undepreciated at 123,456; and a T1163 with a baler bought (class 8,
// 9,000, personal part 1,000).
QString savedCcaDetailsReturn(const QString &file)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::BC);
    auto *t2125 = dynamic_cast<TaxData_T2125_New *>(filer->firstForm(Form::T2125, true));
    EXPECT_NE(t2125, nullptr);
    t2125->fld_IsBusiOrProf = 1;
    t2125->m_wsProfFee.fld_ws_a = 55000.0;
    for (const auto &[key, value] :
        std::vector<std::pair<const char *, double>> {{"fld_c_1_1", 1.0},
            {"fld_c_3_1", 200000.0},
            {"fld_c_4_1", 50000.0},
            {"fld_b_1_1", 50.0},
            {"fld_b_3_1", 2400.0},
            {"fld_b_4_1", 400.0},
            {"fld_d_1_1", 8.0},
            {"fld_d_3_1", 3000.0},
            {"fld_e_1_1", 1.0},
            {"fld_e_3_1", 40000.0},
            {"fld_e_4_1", 10000.0},
            {"fld_9923", 50000.0},
            {"fld_9924", 20000.0},
            {"fld_epop_pcnt_1", 100.0},
            {"fld_epop_limit", 1000000.0}})
        EXPECT_TRUE(setAmount(t2125, key, value)) << key;
    for (const auto &[key, text] :
        std::vector<std::pair<const char *, const char *>> {{"fld_c_2_1", "Warehouse"},
            {"fld_b_2_1", "Laptop"},
            {"fld_d_2_1", "Lathe"},
            {"fld_e_2_1", "Shed"}})
        EXPECT_TRUE(setText(t2125, key, text)) << key;
    CTaxData_Form *t776 = filer->firstForm(Form::T776, true);
    EXPECT_TRUE(setAmount(t776, "fld_c_1_1", 1.0));
    EXPECT_TRUE(setAmount(t776, "fld_c_3_1", 300000.0));
    EXPECT_TRUE(setText(t776, "fld_c_2_1", "Duplex"));
    EXPECT_TRUE(setAmount(t776, "fld_a_1_1", 1.0));
    EXPECT_TRUE(setAmount(t776, "fld_a_UCC1_1", 123456.0));
    CTaxData_Form *t1163 = filer->firstForm(Form::T1163, true);
    EXPECT_TRUE(setAmount(t1163, "fld_areaC_class_1", 8.0));
    EXPECT_TRUE(setText(t1163, "fld_areaC_detail_1", "Baler"));
    EXPECT_TRUE(setAmount(t1163, "fld_areaC_total_1", 9000.0));
    EXPECT_TRUE(setAmount(t1163, "fld_areaC_personal_1", 1000.0));
    EXPECT_TRUE(setText(t2125, "fld_epop_name_1", "Birch Partners"));
    EXPECT_TRUE(setText(t2125, "fld_epop_id_1", "123456789RZ0001"));
    setField<CIntField>(t2125, "fld_elect_105", 0);
    family.Calculate(-1, nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// Page 5 of the T2125 prints in the words of the statement's areas and of its agreement on the
// immediate expensing limit, the land lines by their line codes. Each asset row reads in the
// form's column order, the class number first: the building's business part is 200,000 -
// 50,000 = 150,000, the area's total on line 9927; the laptop's 2,400 - 400 = 2,000, the lathe's
// 3,000 - 0 = 3,000 and the shed's 40,000 - 10,000 = 30,000; the duplex's rental portion on the
// T776 300,000 - 0 = 300,000, and its Area A row opens with the class; the baler's business
// part on the T1163 9,000 - 1,000 = 8,000.
TEST_F(PrintEngine, t2125_areas_land_and_epop_agreement_print_as_the_statement_reads)
{
    const EngineResult result = runEngine({savedCcaDetailsReturn(path("Cca.r23")), out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    const QString form = formText(
        text, QStringLiteral("T2125 - Statement of Business or Professional Activities"));
    ASSERT_FALSE(form.isEmpty());
    const QString t776 = formText(text, QStringLiteral("T776 - "));
    ASSERT_FALSE(t776.isEmpty());
    const QString t1163 = formText(text, QStringLiteral("T1163 - "));
    ASSERT_FALSE(t1163.isEmpty());
    EXPECT_TRUE(lineWith(t776, "123,456.00").startsWith(QLatin1String("1 123,456.00")))
        << qPrintable(lineWith(t776, "123,456.00"));
    const struct
    {
        const QString &form;
        const char *details;
        const char *line;
    } rows[] = {
        {form, "Warehouse", "1 Warehouse 200,000.00 50,000.00 150,000.00"},
        {form, "Laptop", "50 Laptop 2,400.00 400.00 2,000.00"},
        {form, "Lathe", "8 Lathe 3,000.00 3,000.00"},
        {form, "Shed", "1 Shed 40,000.00 10,000.00 30,000.00"},
        {t776, "Duplex", "1 Duplex 300,000.00 300,000.00"},
        {t1163, "Baler", "8 Baler 9,000.00 1,000.00 8,000.00"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(lineWith(row.form, QLatin1String(row.details)), QLatin1String(row.line));
    expectPrinted(form,
        {{"Area C - Details of building additions in the year", ""},
            {"1 Class number 2 Property details", "3 Total cost 4 Personal part 5 Business part"},
            {"Total building additions in the year - 9927", "150,000.00"},
            {"Part - Agreement between associated eligible person or partnership (EPOPs)", ""},
            {"Are you associated in the tax year with one or more EPOPs", "Yes"},
            {"Birch Partners", "100%"},
            {"Immediate expensing limit allocated to the corporation", "1,000,000.00"}},
        {"Area C - Building additions",
            "- 9923",
            "- 9924",
            "Immediate expensing limit allocation",
            "Are you a member of a group",
            "Total percentage assigned",
            "allocated to you"});
    EXPECT_EQ(lineWith(form, "land additions in the year"),
        "9923 Total cost of all land additions in the year 50,000.00");
    EXPECT_EQ(lineWith(form, "land dispositions in the year"),
        "9924 Total proceeds from all land dispositions in the year 20,000.00");
    EXPECT_TRUE(form.contains(QRegularExpression("\\n\\s*Total\\s+100%\\n")));
}

// Column 18 prints the claim used, not the figure typed: rents 10,000 less expenses 9,000 leave
// 1,000 before CCA, so class 1 on 100,000 (at most 4,000) typed at 3,000 claims 1,000 and
// keeps 99,000 in column 19.
TEST_F(PrintEngine, area_a_prints_the_claim_the_loss_rule_leaves_of_a_typed_claim)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::BC);
    auto *t776 = dynamic_cast<TaxData_T776New *>(filer->firstForm(Form::T776, true));
    ASSERT_NE(t776, nullptr);
    t776->fld_ownership.value = 0;
    t776->fld_property_rows.row(1).income = 10000;
    t776->expenseRow(3).expense = 9000;
    t776->row(1).classNumber = 1;
    t776->row(1).uccStart = 100000;
    t776->row(1).claimOverride.value = 1;
    t776->row(1).typedClaim = 3000;
    family.Calculate(-1, nullptr);
    ASSERT_EQ(family.saveToFile(path("Typed.r23"), 2), 0);
    const EngineResult result = runEngine({path("Typed.r23"), out()});
    ASSERT_EQ(result.write, 0);
    const QString form = formText(pdfText(result.path), QStringLiteral("T776 - "));
    ASSERT_FALSE(form.isEmpty());
    // The class, its rate, columns 18 and 19.
    EXPECT_EQ(lineWith(form, "99,000.00"), QLatin1String("1 4% 1,000.00 99,000.00"));
    EXPECT_FALSE(form.contains(QLatin1String("3,000.00")));
}

namespace {

// A single Yukon resident with interest income of 60,000 who answers the settlement land
// question (0 yes, 1 no) and names a First Nation (0 none), calculated and saved.
QString savedYukonReturn(const QString &file, int onSettlementLand, int firstNation)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::YT);
    setAmount(filer->NewSlipData(Slip::T5, 0, 0)->data, "box_9909", 60000.0);
    CTaxData_Form *t1 = filer->GetFormData(Form::T1, false);
    setField<CIntField>(t1, "fld_iIsYTFirstNation", onSettlementLand);
    setField<CIntField>(t1, "fld_iFirstNation", firstNation);
    family.Calculate(-1, nullptr);
    EXPECT_NE(filer->GetFormData(Form::YT432, false), nullptr);
    EXPECT_EQ(family.saveToFile(file, 2), 0);
    return file;
}

} // namespace

// YT432 prints only for one who lived on a First Nation's settlement land, as the return
// answers; a Yukoner who did not gets none. On settlement land, 2023: federal tax 8,003.85 +
// 6,641 x 20.5 % (1,361.41) = 9,365.26 less 15,000 x 15 % = 7,115.26, abated by 95 %: 6,759.50
// (line 3, line 44100); Yukon tax 3,414.98 + 6,641 x 9 % = 4,012.67 less 15,000 x 6.4 % =
// 3,052.67, 95 % of it 2,900.04 (line 6); line 7 6,759.50 + 2,900.04 = 9,659.54 (line 43200).
TEST_F(PrintEngine, yt432_prints_only_for_one_on_settlement_land)
{
    const struct
    {
        const char *name;
        int onSettlementLand;
        int firstNation;
        bool printed;
    } cases[] = {
        {"not on settlement land", 1, 0, false},
        {"no with a nation still chosen", 1, 3, false},
        {"unanswered", -1, 0, false},
        {"on settlement land", 0, 3, true},
    };
    const std::vector<EngineResult> results
        = printEachCase(cases, [](const auto &c, const QString &file) {
              return savedYukonReturn(file, c.onSettlementLand, c.firstNation);
          });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString text = pdfText(results[i].path);
        ASSERT_TRUE(text.contains("YT428"));
        const QString form = formText(text, QStringLiteral("YT432 - "));
        EXPECT_EQ(!form.isEmpty(), cases[i].printed);
        if (cases[i].printed) {
            expectPrinted(form,
                {{"Enter the amount from line 42900 of your return.", "7,115.26"},
                    {"Abatement rate", "95%"},
                    {"Enter the result on line 44100 of your return.", "6,759.50"},
                    {"Enter the amount from line 74 of Form YT428.", "3,052.67"},
                    {"Enter the result on line 75 of Form YT428.", "2,900.04"},
                    {"Yukon First Nations tax", "9,659.54"}},
                {"Line 441", "Line 432"});
            // The T1 names the First Nation, not only its number: entry 3 of the list.
            expectPrinted(t1Text(text),
                {{"A) Name of Self-Governing First Nation:", "Teslin Tlingit Council"}},
                {});
        }
    }
}

// Schedule B prints each of its Parts A and B once, under its heading, each line once: the
// return filled with test values fills every line of both.
TEST_F(PrintEngine, schedule_b_prints_parts_a_and_b_once)
{
    const QString testReturn = path("testprint.r23");
    TabWndApp::createTestPrintFile(testReturn);
    const EngineResult result = runEngine({testReturn, out()});
    ASSERT_EQ(result.write, 0);
    const QString form = formText(pdfText(result.path), QStringLiteral("Schedule A/B"));
    ASSERT_FALSE(form.isEmpty());
    for (const char *line : {"Part A - You are a non-resident (not including section 216.1)",
             "Line 4 multiplied by line 5",
             "Line 6 plus line 7",
             "Part B - You are a non-resident electing under section 217",
             "Total federal non-refundable tax credits from line 35000",
             "Enter whichever is less, line 13 or line 16"})
        EXPECT_EQ(form.count(QLatin1String(line)), 1) << line;
    // Lines 8 and 17 each say, beside their amount, that it goes on the return's line 35000.
    const QRegularExpression amount(QStringLiteral(" [\\d,]+\\.\\d\\d$"));
    for (const char *line : {"Line 6 plus line 7. Enter this amount on line 35000 in Part C",
             "Enter whichever is less, line 13 or line 16. Enter this amount on line 35000"})
        EXPECT_TRUE(lineWith(form, QLatin1String(line)).contains(amount)) << line;
    EXPECT_FALSE(form.contains(QLatin1String("line 124")));
}

// A non-resident's T1 reports no rents from real property in Canada: its paper leaves out the
// rental statement and the partnership form's rental entry (a section 216 return reports them),
// and keeps the partnership's business entry. A deemed resident's return reports and prints them.
TEST_F(PrintEngine, a_non_residents_t1_prints_no_rental_statement_or_rental_entry)
{
    const struct
    {
        const char *name;
        int line17700; // 2: deemed resident
        bool rents;
    } cases[] = {{"nonresident", 0, false}, {"deemed", 2, true}};
    const std::vector<EngineResult> results = printEachCase(cases, [](const auto &c, QString file) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        setField<CIntField>(filer->GetFormData(Form::T1, false), "fld_177", c.line17700);
        CTaxData_Form *rental = filer->firstForm(Form::T776, true);
        EXPECT_TRUE(setText(rental, "fld_addr", "12 Elm Street"));
        EXPECT_TRUE(setAmount(rental, "fld_property_rent", 8000.0));
        CTaxData_Form *partnership = filer->firstForm(Form::T5013_PARTNERSHIP, true);
        setField<CIntField>(partnership, "fld_businesstype_1", 0);
        EXPECT_TRUE(setText(partnership, "fld_name_1", "Elm Rentals LP"));
        setField<CIntField>(partnership, "fld_businesstype_2", 2);
        EXPECT_TRUE(setText(partnership, "fld_name_2", "Maple Shop LP"));
        family.Calculate(-1, nullptr);
        EXPECT_EQ(family.saveToFile(file, 2), 0);
        return file;
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString text = pdfText(results[i].path);
        EXPECT_EQ(text.contains("12 Elm Street"), cases[i].rents);
        EXPECT_EQ(text.contains("Elm Rentals LP"), cases[i].rents);
        EXPECT_TRUE(text.contains("Maple Shop LP"));
    }
}

// A non-resident's T1 prints line 45350 as the deemed resident claims it. T4 12,000 (box 16
// 505.75, box 18 195.60, box 22 500), no tax; Schedule 11 fees 2,000 and a training credit limit
// of 750: the lesser of 2,000 x 50 % and 750 is 750, and line 48200 500 + 750 = 1,250. A
// non-resident claims none, and the line is nil.
TEST_F(PrintEngine, a_non_residents_t1_prints_the_training_credit_a_deemed_resident_claims)
{
    const struct
    {
        const char *name;
        int line17700; // 3: deemed resident
        const char *credits;
    } cases[] = {{"deemed", 3, "1,250.00"}, {"nonresident", 0, "500.00"}};
    const std::vector<EngineResult> results = printEachCase(cases, [](const auto &c, QString file) {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        setField<CIntField>(filer->GetFormData(Form::T1, false), "fld_177", c.line17700);
        CTaxData_Form *t4 = addT4(*filer, 12000.0, 505.75, 195.6);
        EXPECT_TRUE(setAmount(t4, "box_22", 500.0));
        CTaxData_Form *sch11 = filer->GetFormData(Form::SCH11, true);
        EXPECT_TRUE(setAmount(sch11, "fld_320", 2000.0));
        EXPECT_TRUE(setAmount(sch11, "fld_CTC_limit", 750.0));
        family.Calculate(-1, nullptr);
        EXPECT_EQ(family.saveToFile(file, 2), 0);
        return file;
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(results[i].write, 0);
        const QString t1 = t1Text(pdfText(results[i].path));
        ASSERT_FALSE(t1.isEmpty());
        const bool deemed = cases[i].line17700 == 3;
        EXPECT_EQ(lineWith(t1, "Canada training credit"),
            deemed ? "45350 Canada training credit (CTC) (complete Schedule 11) 750.00" : "");
        EXPECT_TRUE(
            lineWith(t1, "These are your total credits.").endsWith(QLatin1String(cases[i].credits)))
            << lineWith(t1, "These are your total credits.").toStdString();
    }
}

// Schedule 11 prints the 2023 schedule's numbers, and a provincial Schedule 11 cites the federal
// line that holds the year's tuition amount. Manitoba, born 1980, resident all year, a T4 of
// 25,000; Schedule 11 by hand: line 1 last year's unused 1,000; line 2 (32000) fees 2,000; line 3
// 2,000 x 50 % = 1,000; line 4 the limit 750; line 5 the lesser, 750; line 6 the credit 750 (to
// line 45350); line 7 2,000 - 750 = 1,250; line 8 (32001) foreign fees 500; line 9 1,250 + 500 =
// 1,750; line 10 1,000 + 1,750 = 2,750. Line 11 is 25,000, less the credits of line 12 (about
// 16,000) leaves more than 2,750 on line 13: line 14 takes line 1, 1,000, line 16 line 9, 1,750,
// and line 17 2,750. Line 21 is line 9, 1,750. MB(S11) line 2 (59140) is federal line 9, 1,750.
TEST_F(PrintEngine, schedule_11_prints_the_2023_line_numbers_and_the_provinces_cite_line_9)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::MB);
    addT4(*filer, 25000.0, 0.0, 0.0);
    filer->GetS11FormData();
    CTaxData_Form *sch11 = filer->GetFormData(Form::SCH11, false);
    ASSERT_NE(sch11, nullptr);
    for (const auto &[key, amount] : {std::pair {"fld_Unused", 1000.0},
             std::pair {"fld_320", 2000.0},
             std::pair {"fld_CTC_limit", 750.0},
             std::pair {"fld_32001", 500.0}})
        EXPECT_TRUE(setAmount(sch11, key, amount)) << key;
    const QString text = printedText(family, "Tuition.r23");
    ASSERT_FALSE(text.isEmpty());

    // Each line by its caption: the number and code it opens with, the amount it ends with.
    const struct
    {
        const char *caption, *opening, *amount;
    } lines[] = {
        {"Unused federal tuition", "1 Unused", "1,000.00"},
        {"paid to Canadian educational", "2 32000 Eligible", "2,000.00"},
        {"Amount from line 2 x 50% =", "3 Amount", "1,000.00"},
        {"training credit limit", "4 Your", "750.00"},
        {"lesser amount from line 3 or 4", "5 Enter", "750.00"},
        {"(cannot be more than line 5) Enter this amount on line 45350", "6 (cannot", "750.00"},
        {"(line 2 minus line 6)", "7 Available", "1,250.00"},
        {"paid to foreign educational", "8 32001 Eligible", "500.00"},
        {"Line 7 plus line 8.", "9 Line", "1,750.00"},
        {"(line 1 plus line 9)", "10 Total", "2,750.00"},
        {"Amount from line 1 or line 13", "14 Amount", "1,000.00 1,000.00"},
        {"Amount from line 9 or line 15", "16 Amount", "1,750.00"},
        {"Add lines 14 and 16.", "17 Add", "2,750.00"},
        {"Enter the amount from line 9. (maximum $5,000)", "21 Enter", "1,750.00"},
    };
    const QString federal = formText(text, QStringLiteral("Schedule 11 (5000-S11)"));
    ASSERT_FALSE(federal.isEmpty());
    for (const auto &line : lines) {
        const QString printed = lineWith(federal, QLatin1String(line.caption));
        EXPECT_TRUE(printed.startsWith(QLatin1String(line.opening) + ' ')
            && printed.endsWith(' ' + QLatin1String(line.amount)))
            << line.caption << ": " << printed.toStdString();
    }

    const QString manitoba = formText(text, QStringLiteral("MB(S11) (5007-S11)"));
    ASSERT_FALSE(manitoba.isEmpty());
    EXPECT_EQ(lineWith(manitoba, "of your federal Schedule 11"),
        "2 59140 Enter the amount from line 9 of your federal Schedule 11 1,750.00");
}

// Schedule 6 prints each line the rules of Parts A and B cite, nil or not, under the line's
// number, and on an Alberta return the captions of the Alberta figures its lines hold. Alberta,
// single, T4 20,000 (box 16 981.75, box 18 326): line 1 20,000, lines 2 to 4 nil, line 5 20,000;
// net income 20,000 - 981.75 / 5.95 (165.00) = 19,835 on lines 7, 10, 12, 13 and 15, line 14 nil.
TEST_F(PrintEngine, schedule_6_prints_the_lines_its_rules_cite_and_the_figures_it_uses)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::AB);
    ASSERT_NE(addT4(*filer, 20000.0, 981.75, 326.0), nullptr);
    ASSERT_NE(filer->GetFormData(Form::SCH6, true), nullptr);
    family.Calculate(-1, nullptr);
    const QString file = path("Benefit.r23");
    ASSERT_EQ(family.saveToFile(file, 2), 0);

    const EngineResult result = runEngine({file, out()});
    ASSERT_EQ(result.write, 0);
    const QString text = pdfText(result.path);
    const std::pair<const char *, const char *> lines[] = {
        {"Employment income and other employment income", "1 Employment income"},
        {"Taxable scholarship and grant income", "2 Taxable scholarship"},
        {"Self-employment income (lines 13500", "3 Self-employment"},
        {"Tax-exempt working income", "4 Tax-exempt working"},
        {"Add lines 1 to 4", "5 Add lines 1 to 4"},
        {"Net income amount from line 23600", "7 Net income"},
        {"Add lines 7 to 9", "10 Add lines 7 to 9"},
        {"Line 10 minus line 11", "12 Line 10 minus line 11"},
        {"If you had an eligible spouse, enter whichever amount is less", "14 If you had"},
    };
    const char *amounts[] = {"20,000.00",
        "0.00",
        "0.00",
        "0.00",
        "20,000.00",
        "19,835.00",
        "19,835.00",
        "19,835.00",
        "0.00"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        const QString line = lineWith(text, QLatin1String(lines[i].first));
        EXPECT_TRUE(line.startsWith(QLatin1String(lines[i].second))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(' ' + QLatin1String(amounts[i]))) << line.toStdString();
    }
    // Each caption states the figure beside it.
    const QRegularExpression figure(
        QStringLiteral("If not, enter \\$([\\d,]+)\\.\\s+([\\d,]+)\\.00$"));
    int captions = 0;
    for (const QString &line : text.split('\n')) {
        const QRegularExpressionMatch found = figure.match(line.simplified());
        if (!found.hasMatch())
            continue;
        ++captions;
        EXPECT_EQ(found.captured(1), found.captured(2)) << line.toStdString();
    }
    EXPECT_EQ(captions, 3) << text.toStdString();
    for (const char *general : {"$1,518", "$24,975", "$35,098"})
        EXPECT_FALSE(text.contains(QLatin1String(general))) << general;
}

// A Quebec return's Schedule 6 prints Quebec's page 2: each household's figures, with their cents,
// and beside each line the single person's figure it holds. Quebec, single, T4 10,000 with nothing
// withheld: working income and net income 10,000. Line 17 2,400; line 18 7,600 x 37.3 % =
// 2,834.80 on line 20, below the 3,521.87 of line 21; line 24 13,294.87 is above the net income,
// so line 28 is 2,834.80. Step 3, printed while its question is open, starts to reduce the
// supplement at 30,904.22 on line 36.
TEST_F(PrintEngine, schedule_6_of_a_quebec_return_prints_the_quebec_figures)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::QC);
    ASSERT_NE(addT4(*filer, 10000.0, 0.0, 0.0, Province::QC), nullptr);
    CTaxData_Form *sch6 = filer->GetFormData(Form::SCH6, true);
    ASSERT_NE(sch6, nullptr);
    dynamic_cast<CIntField &>(*sch6->FindField("fld_38102")) = 0; // claims the basic CWB
    const QString text = printedText(family, QStringLiteral("QuebecBenefit.r23"));
    ASSERT_FALSE(text.isEmpty());
    for (const char *caption : {"If you had an eligible dependant and no eligible spouse, enter "
                                "$1,888.40.",
             "If you had an eligible spouse and an eligible dependant, enter 23.9%.",
             "If you had an eligible spouse and no eligible dependant, enter $20,412.45."})
        EXPECT_TRUE(text.simplified().contains(QLatin1String(caption))) << caption;
    // Each "If not" caption states the single person's figure, which its line holds.
    const QRegularExpression figure(
        QStringLiteral("If not, enter \\$([\\d,]+(?:\\.\\d\\d)?)\\.\\s+([\\d,]+\\.\\d\\d)$"));
    QStringList stated;
    for (const QString &line : text.split('\n')) {
        const QRegularExpressionMatch found = figure.match(line.simplified());
        if (!found.hasMatch())
            continue;
        QString caption = found.captured(1);
        if (!caption.contains('.'))
            caption += QStringLiteral(".00");
        EXPECT_EQ(caption, found.captured(2)) << line.toStdString();
        stated << caption;
    }
    EXPECT_EQ(stated, QStringList({"2,400.00", "3,521.87", "13,294.87", "30,904.22"}))
        << text.toStdString();
    EXPECT_TRUE(lineWith(text, "Basic CWB").endsWith(QLatin1String(" 2,834.80")))
        << lineWith(text, "Basic CWB").toStdString();
    for (const char *general : {"$1,518", "$24,975"})
        EXPECT_FALSE(text.contains(QLatin1String(general))) << general;
}

// Step 3 of Schedule 6 is for one who claims the disability supplement: it prints whole for a Yes
// to the disability tax credit question and not at all for a No, whose basic CWB on line 28 is
// the amount of line 45300. Ontario, single, T4 20,000 (CPP 981.75, EI 326): working income
// 20,000; net income 20,000 - 981.75 / 5.95 (165.00) = 19,835. Step 2: 20,000 - 3,000 = 17,000
// x 27% = 4,590, capped at 1,518 on line 22; 19,835 is under 24,975, so line 28 is 1,518.
// Step 3: 20,000 - 1,150 = 18,850 x 27% = 5,089.50, capped at 784 on line 34; 19,835 is under
// 35,098, so lines 37 and 39 are nil, line 40 784, line 41 1,518 and line 42 2,302.
// Schedule 6's column 2 is the eligible spouse's: a single filer's paper prints column 1 alone,
// neither a spouse's lines of 0.00 nor a word that they do not apply; a filer with an eligible
// spouse prints both columns of each line, the spouse's 0.00 where Step 1 works with it. Line 7
// of column 1: net income 20,000 less the CPP enhancement of 165.00, 19,835.00.
TEST_F(PrintEngine, schedule_6_prints_the_spouses_column_only_for_an_eligible_spouse)
{
    const struct
    {
        const char *name;
        bool married;
        int columns;
    } cases[] = {{"single", false, 1}, {"eligible spouse", true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        if (c.married)
            startMarriedReturn(*filer, Province::AB, "Ann", "Lee", "046454286");
        else
            startSingleReturn(*filer, Province::AB);
        ASSERT_NE(addT4(*filer, 20000.0, 981.75, 326.0), nullptr);
        auto *sch6 = dynamic_cast<TaxData_Sch6 *>(filer->GetFormData(Form::SCH6, true));
        ASSERT_NE(sch6, nullptr);
        if (c.married)
            sch6->fld_38101 = 0;
        const QString text = printedText(family, QStringLiteral("Columns.r23"));
        const QString steps = text.mid(text.indexOf(QLatin1String("Part A - Working income")))
                                  .section(QLatin1String("Step 2 - "), 0, 0);
        ASSERT_FALSE(steps.isEmpty());
        QStringList rows;
        for (const QString &row : steps.split('\n'))
            rows << row.simplified();
        const QStringList netIncome
            = rows.filter(QStringLiteral("Net income amount from line 23600 of the return"));
        ASSERT_EQ(netIncome.size(), c.columns) << steps.toStdString();
        EXPECT_TRUE(netIncome[0].endsWith(QLatin1String(" 19,835.00")));
        if (c.married) {
            EXPECT_TRUE(netIncome[1].endsWith(QLatin1String(" 0.00")));
        }
        EXPECT_EQ(rows.filter(QStringLiteral("Does not apply")), QStringList())
            << steps.toStdString();
        // Lines 4, 5 and 12 of column 2 print under their codes.
        for (const char *code : {"38107", "38108", "38110"})
            EXPECT_EQ(steps.contains(QLatin1String(code)), c.married) << code;
        // Each line that lines 5 ("Add lines 1 to 4") and 10 ("Add lines 7 to 9") add prints in
        // each column: lines 2, 3 and 8 too, 0.00 where nil.
        for (const char *words : {"Taxable scholarship and grant income",
                 "Self-employment income (lines 13500",
                 "Tax-exempt income earned on a reserve minus its deductions"}) {
            const QStringList printed = rows.filter(QLatin1String(words));
            EXPECT_EQ(printed.size(), c.columns) << words << "\n" << steps.toStdString();
            for (const QString &row : printed)
                EXPECT_TRUE(row.endsWith(QLatin1String(" 0.00"))) << row.toStdString();
        }
    }
}

TEST_F(PrintEngine, schedule_6_prints_step_3_whole_or_not_at_all)
{
    const struct
    {
        const char *name;
        int disabled; // the answer to the disability tax credit question: 0 Yes, 1 No
        PrintedLines lines;
    } cases[] = {
        {"no disability supplement claimed", 1, {{"Line 22 minus line 27", "1,518.00"}}},
        {"disability supplement claimed",
            0,
            {{"Line 22 minus line 27", "1,518.00"},
                {"Line 29 minus line 30", "18,850.00"},
                {"Amount from line 33 or $784", "784.00"},
                {"Line 35 minus line 36", "0.00"},
                {"Multiply line 37 by line 38", "0.00"},
                {"Line 34 minus line 39", "784.00"},
                {"If you completed Step 2", "1,518.00"},
                {"Enter this amount on line 45300 of your return", "2,302.00"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::ON);
        ASSERT_NE(addT4(*filer, 20000.0, 981.75, 326.0), nullptr);
        auto *sch6 = dynamic_cast<TaxData_Sch6 *>(filer->GetFormData(Form::SCH6, true));
        ASSERT_NE(sch6, nullptr);
        sch6->fld_38102 = 0;
        sch6->fld_38103 = c.disabled;
        family.Calculate(-1, nullptr);
        const QString file = path("Step3.r23");
        ASSERT_EQ(family.saveToFile(file, 2), 0);

        const EngineResult result = runEngine({file, out()});
        ASSERT_EQ(result.write, 0);
        const QString text = pdfText(result.path);
        for (const auto &[label, amount] : c.lines) {
            const QString line = lineWith(text, QLatin1String(label));
            EXPECT_TRUE(line.endsWith(' ' + QLatin1String(amount))) << line.toStdString();
        }
        const bool step3 = c.disabled == 0;
        for (const char *part : {"Step 3 - Calculating your CWB disability supplement",
                 "Line 29 minus line 30",
                 "Add lines 40 and 41."})
            EXPECT_EQ(text.contains(QLatin1String(part)), step3) << part;
    }
}

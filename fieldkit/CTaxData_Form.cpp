#include "CTaxData_Form.h"

#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "ListRowMarks.h"
#include "MyDataStream.h"
#include "RefusedLineNote.h"
#include "TaxYear.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <QtAlgorithms>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// The record's flag that says the person's marks follow its worksheets (FileVersion::V66088 on).
constexpr qint32 kTypedMarksFollow = 0x4;

// Keeps every generated method far below the JVM's 64 KB of code per method.
constexpr size_t kMaxStatementsPerMethod = 250;

// Java's keywords and literals: none of them can name a member.
const std::string kJavaReservedWords[] = {"abstract",
    "assert",
    "boolean",
    "break",
    "byte",
    "case",
    "catch",
    "char",
    "class",
    "const",
    "continue",
    "default",
    "do",
    "double",
    "else",
    "enum",
    "extends",
    "final",
    "finally",
    "float",
    "for",
    "goto",
    "if",
    "implements",
    "import",
    "instanceof",
    "int",
    "interface",
    "long",
    "native",
    "new",
    "package",
    "private",
    "protected",
    "public",
    "return",
    "short",
    "static",
    "strictfp",
    "super",
    "switch",
    "synchronized",
    "this",
    "throw",
    "throws",
    "transient",
    "try",
    "void",
    "volatile",
    "while",
    "true",
    "false",
    "null",
    "_"};

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string javaIntLiteral(unsigned value)
{
    return std::to_string(value > unsigned(INT_MAX) ? unsigned(INT_MAX) : value);
}

const char *javaKindConstant(int kind)
{
    switch (kind) {
    case CTaxData_Form::KindSlip:
        return "FormData.KIND_SLIP";
    case CTaxData_Form::KindInterview:
        return "FormData.KIND_INTERVIEW";
    case CTaxData_Form::KindNote:
        return "FormData.KIND_NOTE";
    default:
        return "FormData.KIND_FORM";
    }
}

const char *xmlKindName(int fieldType)
{
    switch (fieldType) {
    case CField::TypeInt:
        return "int";
    case CField::TypeBool:
        return "flag";
    case CField::TypePercent:
        return "rate";
    case CField::TypeString:
        return "text";
    case CField::TypeDate:
        return "date";
    case CField::TypeDateTime:
        return "datetime";
    default:
        return "amount";
    }
}

const char *objectKindName(int kind)
{
    switch (kind) {
    case CTaxData_Form::KindSlip:
        return "slip";
    case CTaxData_Form::KindInterview:
        return "interview";
    case CTaxData_Form::KindNote:
        return "note";
    default:
        return "form";
    }
}

// XML 1.0 cannot carry most control characters, even escaped.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xfffe || c == 0xffff)
            continue;
        out += ch;
    }
    return out;
}

QString xmlText(const std::string &utf8)
{
    return xmlText(QString::fromUtf8(utf8.data(), int(utf8.size())));
}

// A plain file name: a caller's text never reaches outside the folder it names.
bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

// The writers never create folders: a missing one is the caller's mistake.
bool pathInFolder(const CString &folder, const QString &fileName, QString &path)
{
    if (folder.IsEmpty())
        return false;
    const QDir dir(folder.toQString());
    if (!dir.exists())
        return false;
    path = dir.filePath(fileName);
    return true;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered save file can lose the failure of its last write and commit a cut
    // file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Runs one of the FILE writers into memory.
bool captureJava(const std::function<void(FILE *)> &write, std::string &text)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&buffer, &size);
    if (!stream)
        return false;
    write(stream);
    const bool ok = std::ferror(stream) == 0;
    std::fclose(stream);
    text.assign(buffer, size);
    std::free(buffer);
    return ok;
}

// Cuts the construction statements (one a line) into methods of at most 250 statements. A
// method that starts inside a worksheet's run first takes that worksheet up again.
std::vector<std::vector<std::string>> splitConstruction(const std::string &construction)
{
    std::vector<std::vector<std::string>> chunks;
    std::vector<std::string> chunk;
    bool worksheetSet = false;
    int worksheets = 0;
    size_t begin = 0;
    while (begin < construction.size()) {
        size_t end = construction.find('\n', begin);
        if (end == std::string::npos)
            end = construction.size();
        std::string statement = construction.substr(begin, end - begin);
        begin = end + 1;
        const size_t first = statement.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        statement.erase(0, first);

        const bool opensWorksheet = startsWith(statement, "ws = addWorksheet(");
        const bool usesWorksheet = startsWith(statement, "ws.");
        const bool needsTakeUp = usesWorksheet && worksheets > 0;
        if (chunk.size() + 1 + ((needsTakeUp && !worksheetSet) ? 1 : 0) > kMaxStatementsPerMethod) {
            chunks.push_back(std::move(chunk));
            chunk.clear();
            worksheetSet = false;
        }
        if (needsTakeUp && !worksheetSet) {
            chunk.push_back("ws = getWorksheets().get(" + std::to_string(worksheets - 1) + ");");
            worksheetSet = true;
        }
        if (opensWorksheet) {
            ++worksheets;
            worksheetSet = true;
        }
        chunk.push_back(statement);
    }
    if (!chunk.empty())
        chunks.push_back(std::move(chunk));
    return chunks;
}

void writeObjectAttributes(QXmlStreamWriter &writer,
    const CString &constName,
    ENUMTYPE_FORM typeId,
    int kind,
    unsigned version)
{
    writer.writeAttribute(QStringLiteral("name"), xmlText(constName.toQString()));
    writer.writeAttribute(QStringLiteral("id"), QString::number(typeId));
    writer.writeAttribute(QStringLiteral("kind"), QLatin1String(objectKindName(kind)));
    writer.writeAttribute(QStringLiteral("version"), QString::number(version));
}

void writeFieldElement(QXmlStreamWriter &writer, const CField &field)
{
    writer.writeEmptyElement(QStringLiteral("field"));
    writer.writeAttribute(QStringLiteral("key"), xmlText(field.GetKey()));
    writer.writeAttribute(QStringLiteral("kind"), QLatin1String(xmlKindName(field.GetType())));
    writer.writeAttribute(QStringLiteral("code"), QString::number(field.GetCode()));
    writer.writeAttribute(QStringLiteral("since"), QString::number(field.GetSinceVersion()));
    writer.writeAttribute(QStringLiteral("last"), QString::number(field.GetLastVersion()));
}

// A text that looks right in its box on a printed test return.
QString testText(const std::string &key, int position)
{
    const QString lower = QString::fromStdString(key).toLower();
    static const QRegularExpression sinKey(
        QStringLiteral("(^|_)([a-z]*sin|sinnum[a-z]*)[0-9]*(_|$)"));
    if (lower.contains(QLatin1String("email")))
        return QStringLiteral("test@example.com");
    if (lower.contains(QLatin1String("phoneext")))
        return QStringLiteral("123");
    if (lower.contains(QLatin1String("phone")))
        return QStringLiteral("6135550123");
    if (lower.contains(QLatin1String("postcode")) || lower.contains(QLatin1String("postalcode")))
        return QStringLiteral("K1A0B1");
    if (sinKey.match(lower).hasMatch())
        return QStringLiteral("046454286"); // passes the SIN check digit
    return QStringLiteral("Test %1").arg(position);
}

void fillTestValue(CField &field, int position)
{
    switch (field.GetType()) {
    case CField::TypeInt:
        static_cast<CIntField &>(field).value = 1;
        break;
    case CField::TypeBool:
        static_cast<CBoolField &>(field).value = 1;
        break;
    case CField::TypeAmount:
        static_cast<CFloatField &>(field).value = 100.0 + position;
        break;
    case CField::TypePercent:
        static_cast<CFloatField &>(field).value = 0.5;
        break;
    case CField::TypeString: {
        auto &text = static_cast<CStringField &>(field);
        QString value = testText(field.GetKey(), position);
        if (text.GetMaxLength() > 0)
            value.truncate(text.GetMaxLength());
        text.value = value;
        break;
    }
    case CField::TypeDate:
        static_cast<CDateField &>(field).value = QDate(TaxYear::Current, 6, 30);
        break;
    case CField::TypeDateTime:
        static_cast<CDateTimeField &>(field).value
            = QDateTime(QDate(TaxYear::Current, 6, 30), QTime(12, 0), Qt::UTC);
        break;
    default:
        break;
    }
}

} // namespace

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formId)
    : m_nFormId(formId)
{ }

CTaxData_Form::~CTaxData_Form() = default;

int CTaxData_Form::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    std::vector<PageMaker> makers;
    getUIPageMakers(makers);
    std::list<BaseTaxPage *> built;
    for (const PageMaker &maker : makers) {
        BaseTaxPage *page = maker.make(owner);
        if (!page) {
            qDeleteAll(built);
            return 0;
        }
        built.push_back(page);
    }
    pages.splice(pages.end(), built);
    return 1;
}

int CTaxData_Form::getUIPageMakers(std::vector<PageMaker> &)
{
    return 0;
}

CTaxData_Form &CTaxData_Form::operator=(CTaxData_Form &other)
{
    if (&other == this)
        return *this;
    m_fields.copyValuesFrom(other.m_fields);
    const size_t n = qMin(m_worksheets.size(), other.m_worksheets.size());
    for (size_t i = 0; i < n; ++i)
        m_worksheets[i]->copyFrom(*other.m_worksheets[i]);
    // A copy holds the values as the person's where the record does.
    if (m_bMayHoldMarks || other.m_bMayHoldMarks) {
        forEachFieldBeside(other, [](CField &field, const CField &copied) {
            field.setTypedByPerson(copied.typedByPerson());
        });
    }
    m_bMayHoldMarks = other.m_bMayHoldMarks;
    m_bTypedMarksRecorded = other.m_bTypedMarksRecorded;
    return *this;
}

template <class Visit>
void CTaxData_Form::forEachFieldBeside(const CTaxData_Form &other, Visit &&visit)
{
    const auto beside = [&visit](const CFieldRegistry &own, const CFieldRegistry &theirs) {
        const size_t n = qMin(own.fields().size(), theirs.fields().size());
        for (size_t i = 0; i < n; ++i)
            visit(*own.fields()[i], *theirs.fields()[i]);
    };
    beside(m_fields, other.m_fields);
    const size_t n = qMin(m_worksheets.size(), other.m_worksheets.size());
    for (size_t i = 0; i < n; ++i)
        beside(m_worksheets[i]->registry(), other.m_worksheets[i]->registry());
}

bool CTaxData_Form::operator!=(CTaxData_Form &other)
{
    if (m_fields.valuesDiffer(other.m_fields) || m_worksheets.size() != other.m_worksheets.size())
        return true;
    for (size_t i = 0; i < m_worksheets.size(); ++i) {
        if (m_worksheets[i]->differsFrom(*other.m_worksheets[i]))
            return true;
    }
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void CTaxData_Form::ChangeToNewYearData(bool keepAll)
{
    m_fields.changeToNewYear(keepAll);
    for (CWSBaseData *ws : m_worksheets)
        ws->ChangeToNewYearData(keepAll);
}

void CTaxData_Form::SyncSharedData(CTaxData_Form *) { }

bool CTaxData_Form::IsShared()
{
    return false;
}

int CTaxData_Form::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    if (!ar.ok())
        return -1;
    if (ar.IsStoring()) {
        QByteArray body;
        MyDataStream inner(&body);
        SerializeBody(version, passText, inner);
        if (!inner.ok()) {
            ar.failAs(inner);
            return -1;
        }
        ar.writeBytes(body);
        return ar.ok() ? 0 : -1;
    }

    // The record's own length keeps a damaged record from being read into the next one.
    MyDataStream inner(ar, MyDataStream::MaxBlockBytes);
    if (!ar.ok())
        return -1;
    SerializeBody(version, passText, inner);
    if (inner.valueRefused())
        return RecordRefused;
    if (!inner.ok() || !inner.atEnd()) {
        ar.setStatus(MyDataStream::ReadCorruptData);
        return -1;
    }
    return 0;
}

void CTaxData_Form::SerializeBody(unsigned version, const CString &, MyDataStream &ar)
{
    const bool marksStored = version >= FileVersion::V66088;
    bool marksFollow = false;
    if (ar.IsStoring()) {
        // A record nobody typed on keeps the bytes it always had.
        marksFollow = marksStored && holdsTypedFields(version);
        ar << qint32(
            (m_nFlags & (FlagAutoFill | FlagKeep)) | (marksFollow ? kTypedMarksFollow : 0));
    } else {
        qint32 flags = 0;
        ar >> flags;
        m_nFlags = flags & (FlagAutoFill | FlagKeep);
        marksFollow = marksStored && (flags & kTypedMarksFollow);
        m_bTypedMarksRecorded = marksStored;
    }
    m_fields.serialize(version, ar);
    for (CWSBaseData *ws : m_worksheets)
        ws->Serialize(version, ar);
    if (!marksFollow || !ar.ok())
        return;
    if (ar.IsStoring())
        writeTypedMarks(version, ar);
    else
        readTypedMarks(version, ar);
}

template <class Visit>
void CTaxData_Form::forEachStoredField(unsigned version, Visit &&visit) const
{
    for (CField *field : m_fields.fields()) {
        if (field->IsStoredIn(version) && !visit(*field))
            return;
    }
    for (const CWSBaseData *ws : m_worksheets) {
        if (version < ws->GetSinceVersion())
            continue;
        for (CField *field : ws->registry().fields()) {
            if (field->IsStoredIn(version) && !visit(*field))
                return;
        }
    }
}

bool CTaxData_Form::holdsTypedFields(unsigned version) const
{
    bool typed = false;
    if (m_bMayHoldMarks) {
        forEachStoredField(version, [&typed](const CField &field) {
            typed = field.typedByPerson();
            return !typed;
        });
    }
    return typed;
}

void CTaxData_Form::writeTypedMarks(unsigned version, MyDataStream &ar) const
{
    std::vector<quint16> typed;
    int position = 0;
    bool fits = true;
    forEachStoredField(version, [&](const CField &field) {
        if (field.typedByPerson()) {
            fits = fits && position <= 0xffff;
            typed.push_back(quint16(position));
        }
        ++position;
        return true;
    });
    // What the reader would refuse is never written.
    if (!fits || typed.size() > 0xffff) {
        ar.setStatus(MyDataStream::WriteFailed);
        return;
    }
    ar << quint16(typed.size());
    for (const quint16 at : typed)
        ar << at;
}

void CTaxData_Form::readTypedMarks(unsigned version, MyDataStream &ar)
{
    quint16 count = 0;
    ar >> count;
    std::vector<quint32> typed(count);
    for (quint32 &at : typed) {
        quint16 place = 0;
        ar >> place;
        at = place;
    }
    // Each position once, rising, among the fields stored: anything else is a damaged record.
    const bool sound = ar.ok() && ListRowMarks::markAt(typed, [this, version](auto &&visit) {
        forEachStoredField(version, visit);
    });
    if (!sound)
        ar.setStatus(MyDataStream::ReadCorruptData);
    else
        m_bMayHoldMarks = true;
}

CField *CTaxData_Form::typableFieldHeldAsTyped(
    std::string_view key, const CTaxData_Form *newRecord) const
{
    CField *field = FindField(key);
    if (!field)
        return nullptr;
    // A value a new record holds was entered by nobody.
    const CField *start = newRecord ? newRecord->FindField(key) : nullptr;
    return heldAsTyped(*field, start, newRecord != nullptr) ? field : nullptr;
}

bool CTaxData_Form::heldAsTyped(
    const CField &field, const CField *start, bool besideNewRecord) const
{
    return heldAsTyped(
        field, start ? field.ValueEquals(*start) : !besideNewRecord && field.holdsDefault());
}

bool CTaxData_Form::holdsTypedValue(
    const TypableKeys &typable, const CTaxData_Form *newRecord) const
{
    const bool typed = holdsTypedFields(FileVersion::Current);
    if (typed || m_bTypedMarksRecorded)
        return typed;
    return std::any_of(typable.begin(), typable.end(), [this, newRecord](std::string_view key) {
        return typableFieldHeldAsTyped(key, newRecord) != nullptr;
    });
}

void CTaxData_Form::recordTypedMarks(const TypableKeys &typable, const CTaxData_Form *newRecord)
{
    if (m_bTypedMarksRecorded)
        return;
    for (const std::string_view key : typable) {
        if (CField *field = typableFieldHeldAsTyped(key, newRecord))
            markTypedByPerson(*field);
    }
    m_bTypedMarksRecorded = true;
}

void CTaxData_Form::GetDisplayName(CString &name)
{
    name.Empty();
}

QStringList CTaxData_Form::printedNotes() const
{
    const CString refused = refusedLine();
    if (refused.IsEmpty())
        return {};
    return {RefusedLineNote::printed(refused.toQString())};
}

void CTaxData_Form::Warning(std::list<CString> &) { }

int CTaxData_Form::Validate(unsigned char, std::list<CString> &)
{
    return 0;
}

void CTaxData_Form::ValidateAndCorrect()
{
    m_fields.validateAndCorrect();
    for (CWSBaseData *ws : m_worksheets)
        ws->ValidateAndCorrect();
    for (const HeldTyped &held : m_heldTyped) {
        const double value = held.field->value;
        const double kept = held.hold.heldAsRead(value);
        if (kept < value || kept > value)
            *held.field = kept;
    }
}

void CTaxData_Form::registerField(CFloatField &field, const char *key, TypedHold hold)
{
    registerField(static_cast<CField &>(field), key);
    holdTyped(field, std::move(hold));
}

void CTaxData_Form::holdTyped(CFloatField &field, TypedHold &&hold)
{
    m_heldTyped.push_back({&field, std::move(hold)});
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

void CTaxData_Form::SetDepInfo(DependantInfoStruct *info)
{
    m_pDepInfo = info;
    for (CWSBaseData *ws : m_worksheets)
        ws->SetDepInfo(info);
}

int CTaxData_Form::WriteOrvalleFormXmlFile(
    const CString &folder, const CString &constName, const CString &fileName, unsigned version)
{
    QString path;
    if (!isBareFileName(fileName.toQString()) || !pathInFolder(folder, fileName.toQString(), path))
        return -1;

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("layout"));
    writeObjectAttributes(writer, constName, m_nFormId, m_nKind, version);
    const auto writeLine = [&](const CField &field, const std::string &worksheet) {
        writer.writeEmptyElement(QStringLiteral("line"));
        writer.writeAttribute(QStringLiteral("key"), xmlText(field.GetKey()));
        if (!worksheet.empty())
            writer.writeAttribute(QStringLiteral("worksheet"), xmlText(worksheet));
        writer.writeAttribute(
            QStringLiteral("label"), xmlText(printLabel(field.GetKey(), field.GetCode())));
        writer.writeAttribute(QStringLiteral("kind"), QLatin1String(xmlKindName(field.GetType())));
        writer.writeAttribute(QStringLiteral("code"), QString::number(field.GetCode()));
    };
    for (const CField *field : m_fields.fields()) {
        if (field->IsStoredIn(version))
            writeLine(*field, std::string());
    }
    for (const CWSBaseData *ws : m_worksheets) {
        if (version < ws->GetSinceVersion())
            continue;
        for (const CField *field : ws->registry().fields()) {
            if (field->IsStoredIn(version))
                writeLine(*field, ws->GetName());
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return writeWholeFile(path, xml) ? 0 : -1;
}

int CTaxData_Form::WriteJavaFile(const CString &folder, const CString &constName, bool)
{
    const std::string className = constName.toStdString();
    QString path;
    if (!isJavaMemberName(className)
        || !pathInFolder(folder, QString::fromStdString(className + ".java"), path))
        return -1;

    std::string declarations;
    std::string construction;
    std::string implementation;
    if (!captureJava([this](FILE *file) { WriteJavaFileDeclaration(file); }, declarations)
        || !captureJava([this](FILE *file) { WriteJavaFileContruction(file); }, construction)
        || !captureJava([this](FILE *file) { WriteJavaFileImplementation(file); }, implementation))
        return -1;

    const std::vector<std::vector<std::string>> chunks = splitConstruction(construction);
    std::string text = "package quillora.makereport;\n\nimport java.io.*;\n\n";
    text += "public class " + className + " extends FormData\n{\n";
    text += declarations;
    text += "    public " + className + "()\n    {\n";
    text += "        super(" + std::to_string(m_nFormId) + ", " + javaKindConstant(m_nKind) + ", "
        + javaStringLiteral(className) + ");\n";
    for (size_t i = 0; i < chunks.size(); ++i)
        text += "        init" + std::to_string(i) + "();\n";
    text += "    }\n";
    for (size_t i = 0; i < chunks.size(); ++i) {
        text += "\n    private void init" + std::to_string(i) + "()\n    {\n";
        const bool usesWorksheet = std::any_of(chunks[i].begin(),
            chunks[i].end(),
            [](const std::string &statement) { return startsWith(statement, "ws"); });
        if (usesWorksheet)
            text += "        WorksheetData ws;\n";
        for (const std::string &statement : chunks[i])
            text += "        " + statement + "\n";
        text += "    }\n";
    }
    if (!implementation.empty())
        text += "\n" + implementation;
    text += "}\n";
    return writeWholeFile(path, QByteArray::fromStdString(text)) ? 0 : -1;
}

int CTaxData_Form::WriteXMLFile(
    const CString &folder, const CString &constName, const CString &fileText, unsigned version)
{
    QString path;
    if (!isBareFileName(fileText.toQString()) || !pathInFolder(folder, fileText.toQString(), path))
        return -1;

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("form"));
    writeObjectAttributes(writer, constName, m_nFormId, m_nKind, version);
    for (const CField *field : m_fields.fields()) {
        if (field->IsStoredIn(version))
            writeFieldElement(writer, *field);
    }
    for (const CWSBaseData *ws : m_worksheets) {
        if (version < ws->GetSinceVersion())
            continue;
        writer.writeStartElement(QStringLiteral("worksheet"));
        writer.writeAttribute(QStringLiteral("name"), xmlText(ws->GetName()));
        writer.writeAttribute(QStringLiteral("since"), QString::number(ws->GetSinceVersion()));
        for (const CField *field : ws->registry().fields()) {
            if (field->IsStoredIn(version))
                writeFieldElement(writer, *field);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return writeWholeFile(path, xml) ? 0 : -1;
}

void CTaxData_Form::FillTestPrintData()
{
    // Amounts differ by position, so a misplaced value shows on the printed page.
    int position = 0;
    for (CField *field : m_fields.fields())
        fillTestValue(*field, ++position);
    for (CWSBaseData *ws : m_worksheets) {
        for (CField *field : ws->registry().fields())
            fillTestValue(*field, ++position);
    }
}

void CTaxData_Form::GetXtraPrintFields(std::list<std::string> &) { }

void CTaxData_Form::WriteJavaFileDeclaration(FILE *file)
{
    if (!file)
        return;
    for (const CField *field : m_fields.fields()) {
        if (isJavaMemberName(field->GetKey()))
            std::fprintf(file,
                "    public %s %s;\n",
                javaFieldClass(field->GetType()),
                field->GetKey().c_str());
    }
    for (const CWSBaseData *ws : m_worksheets)
        ws->WriteJavaFileDeclaration(file);
}

void CTaxData_Form::WriteJavaFileContruction(FILE *file)
{
    if (!file)
        return;
    for (const CField *field : m_fields.fields()) {
        const std::string created = javaNewField(*field);
        if (isJavaMemberName(field->GetKey()))
            std::fprintf(
                file, "        %s = addField(%s);\n", field->GetKey().c_str(), created.c_str());
        else
            std::fprintf(file, "        addField(%s);\n", created.c_str());
    }
    for (const CWSBaseData *ws : m_worksheets)
        ws->WriteJavaFileContruction(file);
}

void CTaxData_Form::WriteJavaFileImplementation(FILE *) { }

bool CTaxData_Form::isJavaMemberName(const std::string &key)
{
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0])))
        return false;
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !(std::isalnum(u) || c == '_' || c == '$'))
            return false;
    }
    // The construction methods' local worksheet variable would hide such a member.
    if (key == "ws")
        return false;
    return std::find(std::begin(kJavaReservedWords), std::end(kJavaReservedWords), key)
        == std::end(kJavaReservedWords);
}

std::string CTaxData_Form::javaStringLiteral(const std::string &utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), int(utf8.size()));
    std::string out = "\"";
    char escaped[8];
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        switch (c) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0x7f) {
            // Never a \u escape here: javac turns those into raw characters before it reads
            // the literal, so a line break would end it.
            std::snprintf(escaped, sizeof escaped, "\\%03o", unsigned(c));
            out += escaped;
        } else if (c >= 0x80) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += char(c);
        }
    }
    out += '"';
    return out;
}

const char *CTaxData_Form::javaFieldClass(int fieldType)
{
    switch (fieldType) {
    case CField::TypeInt:
        return "IntField";
    case CField::TypeBool:
        return "BoolField";
    case CField::TypePercent:
        return "PercentField";
    case CField::TypeString:
        return "StringField";
    case CField::TypeDate:
        return "DateField";
    case CField::TypeDateTime:
        return "DateTimeField";
    case CField::TypeAmount:
    default:
        return "FloatField";
    }
}

std::string CTaxData_Form::javaNewField(const CField &field)
{
    return std::string("new ") + javaFieldClass(field.GetType()) + "("
        + javaStringLiteral(field.GetKey()) + ", " + std::to_string(field.GetCode()) + ", "
        + javaIntLiteral(field.GetSinceVersion()) + ", " + javaIntLiteral(field.GetLastVersion())
        + ")";
}

QString CTaxData_Form::printLabel(const std::string &key, int code)
{
    const QString text = QString::fromStdString(key);
    const QString codeText = QString::number(code);
    static const QRegularExpression lineKey(QStringLiteral("^fld_([0-9]+)$"));
    const QRegularExpressionMatch line = lineKey.match(text);
    QString label;
    if (line.hasMatch()) {
        // "fld_484" holds line 48400: the CRA number is the code the key abbreviates.
        label = QStringLiteral("Line ")
            + (code > 0 && codeText.startsWith(line.captured(1)) ? codeText : line.captured(1));
    } else if (text.startsWith(QLatin1String("box_")) && text.size() > 4) {
        label = QStringLiteral("Box ") + text.mid(4);
    } else {
        label = text;
        for (const char *prefix : {"fld_ws_", "fld_"}) {
            if (label.startsWith(QLatin1String(prefix))) {
                label = label.mid(int(std::strlen(prefix)));
                break;
            }
        }
    }
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    label = label.trimmed();
    if (label.isEmpty())
        label = text;
    if (code != 0 && !label.contains(codeText))
        label += QStringLiteral(" (%1)").arg(code);
    return label;
}

void CTaxData_Form::registerWorksheet(CWSBaseData &worksheet, const char *name)
{
    worksheet.SetName(name ? name : "");
    worksheet.SetDepInfo(m_pDepInfo);
    m_worksheets.push_back(&worksheet);
    worksheetRegistered(worksheet);
}

namespace {

// Where a worksheet's field stands, by its key "<worksheet>_<key>".
CTaxData_Form::FieldPlace placeInWorksheets(
    const std::vector<CWSBaseData *> &worksheets, std::string_view key)
{
    for (std::size_t w = 0; w < worksheets.size(); ++w) {
        const std::string &name = worksheets[w]->GetName();
        if (!name.empty() && key.size() > name.size() + 1 && key.compare(0, name.size(), name) == 0
            && key[name.size()] == '_') {
            const int index = worksheets[w]->registry().indexOf(key.substr(name.size() + 1));
            if (index >= 0)
                return {int(w), index};
        }
    }
    return {};
}

} // namespace

CField *CTaxData_Form::FindField(std::string_view key) const
{
    if (CField *field = m_fields.FindField(key))
        return field;
    const FieldPlace place = placeInWorksheets(m_worksheets, key);
    return place.index >= 0
        ? m_worksheets[std::size_t(place.worksheet)]->registry().fields()[std::size_t(place.index)]
        : nullptr;
}

CTaxData_Form::FieldPlace CTaxData_Form::placeOfField(std::string_view key) const
{
    const int own = m_fields.indexOf(key);
    return own >= 0 ? FieldPlace {-1, own} : placeInWorksheets(m_worksheets, key);
}

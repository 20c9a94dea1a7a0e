// The print engine's writers every record inherits: the Java mirror class, the field XML, the
// layout XML and the test values.
#include "CTaxData_Form.h"

#include "FileSizeLimit.h"
#include "OwnWorksheet.h"
#include "SampleForm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A record with a field list of any length, for the method-size limit.
class WideForm : public CTaxData_Form
{
public:
    WideForm(int formFields, int worksheetFields)
        : CTaxData_Form(7)
    {
        for (int i = 0; i < formFields; ++i)
            add(m_fields, "fld_" + std::to_string(20000 + i), nullptr);
        for (int i = 0; i < worksheetFields; ++i)
            add(m_wsFields, "fld_w" + std::to_string(i), &m_ws);
    }

private:
    void add(
        std::vector<std::unique_ptr<CFloatField>> &list, const std::string &key, CWSBaseData *ws)
    {
        m_keys.push_back(key);
        list.push_back(std::make_unique<CFloatField>());
        if (ws)
            ws->registerField(*list.back(), m_keys.back().c_str());
        else
            registerField(*list.back(), m_keys.back().c_str());
    }

    std::vector<std::string> m_keys;
    std::vector<std::unique_ptr<CFloatField>> m_fields;
    std::vector<std::unique_ptr<CFloatField>> m_wsFields;
    OwnWorksheet<CWSBaseData> m_ws {this, "fld_ws_wide"};
};

// Keys that cannot name a Java member, beside ordinary ones.
class OddKeysForm : public CTaxData_Form
{
public:
    OddKeysForm()
        : CTaxData_Form(9)
    {
        registerField(fld_ok, "fld_ok");
        registerField(dash, "fld-dash");
        registerField(keyword, "class");
        registerField(local, "ws");
        registerField(digit, "9lives");
        registerField(accent, "fld_\xc3\xa9t\xc3\xa9");
        registerField(quote, "a\"b\\c");
        setObjectKind(KindSlip);
    }

    CFloatField fld_ok, dash, keyword, local, digit, accent, quote;
};

// Text fields named like the identification boxes of a return.
class IdentityForm : public CTaxData_Form
{
public:
    IdentityForm()
        : CTaxData_Form(11)
    {
        registerField(fld_SIN, "fld_SIN");
        registerField(fld_SpouseSIN, "fld_SpouseSIN");
        registerField(fld_SinNumOfSpouse, "fld_SinNumOfSpouse");
        registerField(fld_PostCode, "fld_PostCode");
        registerField(fld_Phone, "fld_Phone");
        registerField(fld_EmployerPhoneExt, "fld_EmployerPhoneExt");
        registerField(fld_TPEmail1, "fld_TPEmail1");
        registerField(fld_BusinessName, "fld_BusinessName");
        registerField(fld_City, "fld_City");
    }

    CStringField fld_SIN {FieldOptions().maxLength(9)};
    CStringField fld_SpouseSIN {FieldOptions().maxLength(9)};
    CStringField fld_SinNumOfSpouse {FieldOptions().maxLength(11)};
    CStringField fld_PostCode {FieldOptions().maxLength(7)};
    CStringField fld_Phone {FieldOptions().maxLength(12)};
    CStringField fld_EmployerPhoneExt {FieldOptions().maxLength(5)};
    CStringField fld_TPEmail1 {FieldOptions().maxLength(60)};
    CStringField fld_BusinessName {FieldOptions().maxLength(4)};
    CStringField fld_City {};
};

class PrintWriters : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    CString folder() const { return CString(dir.path()); }

    QTemporaryDir dir;
};

// The generated methods with their statements, in file order.
struct JavaMethods
{
    QStringList calls; // the init calls of the constructor
    std::vector<QStringList> bodies;
};

JavaMethods splitMethods(const QString &text)
{
    JavaMethods methods;
    const QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression call(QStringLiteral("^        (init\\d+)\\(\\);$"));
    static const QRegularExpression head(QStringLiteral("^    private void (init\\d+)\\(\\)$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch c = call.match(lines[i]);
        if (c.hasMatch())
            methods.calls << c.captured(1);
        if (!head.match(lines[i]).hasMatch())
            continue;
        QStringList body;
        for (i += 2; i < lines.size() && lines[i] != QLatin1String("    }"); ++i) {
            if (lines[i] != QLatin1String("        WorksheetData ws;"))
                body << lines[i].trimmed();
        }
        methods.bodies.push_back(body);
    }
    return methods;
}

} // namespace

TEST_F(PrintWriters, java_mirror_declares_typed_members_and_builds_every_field_in_order)
{
    SampleForm form;
    ASSERT_EQ(form.WriteJavaFile(folder(), "SampleMirror", false), 0);

    const QString expected = QStringLiteral(
        "package quillora.makereport;\n"
        "\n"
        "import java.io.*;\n"
        "\n"
        "public class SampleMirror extends FormData\n"
        "{\n"
        "    public IntField fld_count;\n"
        "    public FloatField fld_10100;\n"
        "    public StringField fld_name;\n"
        "    public DateField fld_date;\n"
        "    public PercentField fld_rate;\n"
        "    public FloatField fld_kept;\n"
        "    public BoolField fld_flag;\n"
        "    public FloatField fld_later;\n"
        "    public FloatField fld_retired;\n"
        "    public SampleMirror()\n"
        "    {\n"
        "        super(42, FormData.KIND_FORM, \"SampleMirror\");\n"
        "        init0();\n"
        "    }\n"
        "\n"
        "    private void init0()\n"
        "    {\n"
        "        WorksheetData ws;\n"
        "        fld_count = addField(new IntField(\"fld_count\", 0, 65536, 268435455));\n"
        "        fld_10100 = addField(new FloatField(\"fld_10100\", 10100, 65536, 268435455));\n"
        "        fld_name = addField(new StringField(\"fld_name\", 0, 65536, 268435455));\n"
        "        fld_date = addField(new DateField(\"fld_date\", 0, 65536, 268435455));\n"
        "        fld_rate = addField(new PercentField(\"fld_rate\", 0, 65536, 268435455));\n"
        "        fld_kept = addField(new FloatField(\"fld_kept\", 0, 65536, 268435455));\n"
        "        fld_flag = addField(new BoolField(\"fld_flag\", 0, 65536, 268435455));\n"
        "        fld_later = addField(new FloatField(\"fld_later\", 0, 65600, 268435455));\n"
        "        fld_retired = addField(new FloatField(\"fld_retired\", 0, 65537, 65730));\n"
        "        ws = addWorksheet(\"fld_ws_sample\", 65536);\n"
        "        ws.addField(new BoolField(\"fld_claim\", 0, 65536, 268435455));\n"
        "        ws.addField(new FloatField(\"fld_amount\", 0, 65536, 268435455));\n"
        "    }\n"
        "}\n");
    EXPECT_EQ(readText(path(QStringLiteral("SampleMirror.java"))), expected);
}

TEST_F(PrintWriters, java_construction_is_cut_into_methods_of_at_most_250_statements)
{
    // 600 form fields, then a worksheet of 300: 901 statements, the worksheet's run crossing
    // from the third method into the fourth.
    WideForm form(600, 300);
    ASSERT_EQ(form.WriteJavaFile(folder(), "Wide", false), 0);
    const JavaMethods methods = splitMethods(readText(path(QStringLiteral("Wide.java"))));

    ASSERT_EQ(methods.bodies.size(), 4u);
    EXPECT_EQ(methods.calls, (QStringList {"init0", "init1", "init2", "init3"}));
    EXPECT_EQ(methods.bodies[0].size(), 250);
    EXPECT_EQ(methods.bodies[1].size(), 250);
    EXPECT_EQ(methods.bodies[2].size(), 250); // 100 fields, the worksheet, 149 of its fields
    EXPECT_EQ(methods.bodies[3].size(), 152); // taking the worksheet up again, 151 fields
    EXPECT_EQ(methods.bodies[1].front(),
        QStringLiteral(
            "fld_20250 = addField(new FloatField(\"fld_20250\", 0, 65536, 268435455));"));
    EXPECT_EQ(methods.bodies[2][100], QStringLiteral("ws = addWorksheet(\"fld_ws_wide\", 65536);"));
    EXPECT_EQ(methods.bodies[3][0], QStringLiteral("ws = getWorksheets().get(0);"));
    EXPECT_EQ(methods.bodies[3][1],
        QStringLiteral("ws.addField(new FloatField(\"fld_w149\", 0, 65536, 268435455));"));
    EXPECT_EQ(methods.bodies[3].back(),
        QStringLiteral("ws.addField(new FloatField(\"fld_w299\", 0, 65536, 268435455));"));

    // Exactly 250 statements stay in one method.
    WideForm exact(250, 0);
    ASSERT_EQ(exact.WriteJavaFile(folder(), "Exact", false), 0);
    const JavaMethods one = splitMethods(readText(path(QStringLiteral("Exact.java"))));
    ASSERT_EQ(one.bodies.size(), 2u); // 250 fields, then the empty worksheet alone
    EXPECT_EQ(one.bodies[0].size(), 250);
}

TEST_F(PrintWriters, java_members_only_for_keys_that_are_identifiers_and_literals_are_escaped)
{
    OddKeysForm form;
    ASSERT_EQ(form.WriteJavaFile(folder(), "OddKeys", false), 0);
    const QString text = readText(path(QStringLiteral("OddKeys.java")));

    EXPECT_TRUE(text.contains(QStringLiteral("super(9, FormData.KIND_SLIP, \"OddKeys\");")));
    EXPECT_TRUE(text.contains(QStringLiteral("    public FloatField fld_ok;\n")));
    EXPECT_EQ(text.count(QStringLiteral("    public FloatField ")), 1);
    const QStringList statements
        = {"        fld_ok = addField(new FloatField(\"fld_ok\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"fld-dash\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"class\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"ws\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"9lives\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"fld_\\u00e9t\\u00e9\", 0, 65536, 268435455));\n",
            "        addField(new FloatField(\"a\\\"b\\\\c\", 0, 65536, 268435455));\n"};
    for (const QString &statement : statements)
        EXPECT_TRUE(text.contains(statement)) << statement.toStdString();
    // Plain ASCII whatever the keys hold, so the compiler's default encoding never matters.
    for (const QChar ch : text)
        ASSERT_LT(ch.unicode(), 0x80);

    const struct
    {
        const char *text;
        const char *literal;
    } literals[] = {{"plain", "\"plain\""},
        {"line\nbreak\ttab\rreturn", "\"line\\nbreak\\ttab\\rreturn\""},
        // Never a \u escape for a control character: javac would turn it into a raw one.
        {"bell\x07", "\"bell\\007\""},
        {"\xe2\x82\xac 5", "\"\\u20ac 5\""},
        {"\xf0\x9f\x98\x80", "\"\\ud83d\\ude00\""},
        {"back\\u0041", "\"back\\\\u0041\""}};
    for (const auto &row : literals)
        EXPECT_EQ(CTaxData_Form::javaStringLiteral(row.text), row.literal) << row.text;
}

TEST_F(PrintWriters, java_mirror_is_refused_for_a_bad_class_name_or_a_missing_folder)
{
    SampleForm form;
    for (const char *name : {"", "not-a-name", "class", "2nd", "Sample.Mirror", "../Up"}) {
        EXPECT_EQ(form.WriteJavaFile(folder(), name, false), -1) << name;
    }
    EXPECT_EQ(form.WriteJavaFile(CString(path(QStringLiteral("missing"))), "Sample", false), -1);
    EXPECT_EQ(form.WriteJavaFile(CString(), "Sample", false), -1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
}

TEST_F(PrintWriters, field_xml_lists_the_fields_stored_in_the_version)
{
    SampleForm form;
    const struct
    {
        unsigned version;
        QStringList keys;
    } rows[] = {
        // fld_retired is stored by 65537..65730 only, fld_later from 65600 on.
        {65550,
            {"fld_count",
                "fld_10100",
                "fld_name",
                "fld_date",
                "fld_rate",
                "fld_kept",
                "fld_flag",
                "fld_retired",
                "ws:fld_claim",
                "ws:fld_amount"}},
        {66080,
            {"fld_count",
                "fld_10100",
                "fld_name",
                "fld_date",
                "fld_rate",
                "fld_kept",
                "fld_flag",
                "fld_later",
                "ws:fld_claim",
                "ws:fld_amount"}},
    };
    for (const auto &row : rows) {
        ASSERT_EQ(form.WriteXMLFile(folder(), "SAMPLE", "SAMPLE.xml", row.version), 0);
        QFile file(path(QStringLiteral("SAMPLE.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList keys;
        bool inWorksheet = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("worksheet"))
                inWorksheet = false;
            if (!xml.isStartElement())
                continue;
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("form")) {
                EXPECT_EQ(attributes.value("name"), QLatin1String("SAMPLE"));
                EXPECT_EQ(attributes.value("id"), QLatin1String("42"));
                EXPECT_EQ(attributes.value("version"), QString::number(row.version));
            } else if (xml.name() == QLatin1String("worksheet")) {
                EXPECT_EQ(attributes.value("name"), QLatin1String("fld_ws_sample"));
                inWorksheet = true;
            } else {
                const QString key = attributes.value("key").toString();
                keys << (inWorksheet ? QStringLiteral("ws:") : QString()) + key;
                if (key == QLatin1String("fld_retired")) {
                    EXPECT_EQ(attributes.value("kind"), QLatin1String("amount"));
                    EXPECT_EQ(attributes.value("since"), QLatin1String("65537"));
                    EXPECT_EQ(attributes.value("last"), QLatin1String("65730"));
                } else if (key == QLatin1String("fld_10100")) {
                    EXPECT_EQ(attributes.value("code"), QLatin1String("10100"));
                } else if (key == QLatin1String("fld_rate")) {
                    EXPECT_EQ(attributes.value("kind"), QLatin1String("rate"));
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(keys, row.keys) << row.version;
    }
}

TEST_F(PrintWriters, layout_xml_labels_the_printable_lines_in_order)
{
    SampleForm form;
    ASSERT_EQ(form.WriteOrvalleFormXmlFile(folder(), "SAMPLE", "SAMPLE_layout.xml", 66080), 0);
    QFile file(path(QStringLiteral("SAMPLE_layout.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("layout"));
    QStringList lines;
    while (xml.readNextStartElement()) {
        const auto attributes = xml.attributes();
        lines << attributes.value("key") + QLatin1Char('|') + attributes.value("worksheet")
                + QLatin1Char('|') + attributes.value("label");
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError());
    const QStringList expected = {"fld_count||count",
        "fld_10100||Line 10100",
        "fld_name||name",
        "fld_date||date",
        "fld_rate||rate",
        "fld_kept||kept",
        "fld_flag||flag",
        "fld_later||later",
        "fld_claim|fld_ws_sample|claim",
        "fld_amount|fld_ws_sample|amount"};
    EXPECT_EQ(lines, expected);

    const struct
    {
        const char *key;
        int code;
        const char *label;
    } labels[] = {{"fld_15000", 15000, "Line 15000"},
        {"fld_484", 48400, "Line 48400"},
        {"fld_484", 0, "Line 484"},
        {"fld_302", 1234, "Line 302 (1234)"},
        {"fld_12a", 0, "12a"},
        {"box_14", 14, "Box 14"},
        {"box_extra_1", 0, "Box extra 1"},
        {"fld_ws_unused_credit", 0, "unused credit"},
        {"fld_first_name", 0, "first name"},
        {"other_key", 0, "other key"},
        {"fld_", 0, "fld_"}};
    for (const auto &row : labels)
        EXPECT_EQ(CTaxData_Form::printLabel(row.key, row.code), QLatin1String(row.label))
            << row.key;
}

TEST_F(PrintWriters, xml_writers_escape_text_and_refuse_names_outside_the_folder)
{
    OddKeysForm form;
    ASSERT_EQ(form.WriteXMLFile(folder(), "A<&\"B", "odd.xml", 66080), 0);
    ASSERT_EQ(form.WriteOrvalleFormXmlFile(folder(), "A<&\"B", "odd_layout.xml", 66080), 0);
    for (const char *name : {"odd.xml", "odd_layout.xml"}) {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.attributes().value("name"), QLatin1String("A<&\"B"));
        QStringList keys;
        while (xml.readNextStartElement()) {
            keys << xml.attributes().value("key").toString();
            xml.skipCurrentElement();
        }
        EXPECT_FALSE(xml.hasError()) << name;
        EXPECT_TRUE(keys.contains(QStringLiteral("a\"b\\c"))) << name;
        EXPECT_TRUE(keys.contains(QString::fromUtf8("fld_\xc3\xa9t\xc3\xa9"))) << name;
    }

    const QTemporaryDir inner;
    ASSERT_TRUE(inner.isValid());
    const CString innerFolder(inner.path());
    for (const char *name : {"", "..", "../escaped.xml", "sub/x.xml", "..\\x.xml"}) {
        EXPECT_EQ(form.WriteXMLFile(innerFolder, "ODD", name, 66080), -1) << name;
        EXPECT_EQ(form.WriteOrvalleFormXmlFile(innerFolder, "ODD", name, 66080), -1) << name;
    }
    EXPECT_TRUE(QDir(inner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(inner.path()).filePath(QStringLiteral("../escaped.xml"))));

    const CString missing(path(QStringLiteral("missing")));
    EXPECT_EQ(form.WriteXMLFile(missing, "ODD", "odd.xml", 66080), -1);
    EXPECT_EQ(form.WriteOrvalleFormXmlFile(missing, "ODD", "odd.xml", 66080), -1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
}

TEST_F(PrintWriters, a_write_cut_short_by_a_full_disk_fails_and_keeps_the_old_file)
{
    OddKeysForm form;
    ASSERT_EQ(form.WriteXMLFile(folder(), "ODD", "odd.xml", 66080), 0);
    QFile old(path(QStringLiteral("odd.xml")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    ASSERT_GT(before.size(), 64);
    {
        // Smaller than a write buffer: the failure comes only when the file is committed.
        const FileSizeLimit fullDisk(32);
        EXPECT_EQ(form.WriteXMLFile(folder(), "ODD", "odd.xml", 66080), -1);
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

TEST(PrintTestValues, every_field_gets_a_value_of_its_kind)
{
    SampleForm form;
    form.FillTestPrintData();
    // Amounts are 100 plus the field's place among all fields, worksheet fields counted after
    // the form's own.
    EXPECT_EQ(form.fld_count.value, 1);
    EXPECT_DOUBLE_EQ(form.fld_10100.value, 102);
    EXPECT_EQ(form.fld_name.value, CString("Test 3"));
    EXPECT_EQ(form.fld_date.value, QDate(2023, 6, 30));
    EXPECT_DOUBLE_EQ(form.fld_rate.value, 0.5);
    EXPECT_DOUBLE_EQ(form.fld_kept.value, 106);
    EXPECT_EQ(form.fld_flag.value, 1);
    EXPECT_DOUBLE_EQ(form.fld_later.value, 108);
    EXPECT_DOUBLE_EQ(form.fld_retired.value, 109);
    EXPECT_EQ(form.ws.fld_claim.value, 1);
    EXPECT_DOUBLE_EQ(form.ws.fld_amount.value, 111);

    IdentityForm identity;
    identity.FillTestPrintData();
    const struct
    {
        const CStringField &field;
        const char *value;
    } rows[] = {{identity.fld_SIN, "046454286"},
        {identity.fld_SpouseSIN, "046454286"},
        {identity.fld_SinNumOfSpouse, "046454286"},
        {identity.fld_PostCode, "K1A0B1"},
        {identity.fld_Phone, "6135550123"},
        {identity.fld_EmployerPhoneExt, "123"},
        {identity.fld_TPEmail1, "test@example.com"},
        // Cut to the field's maximum; no maximum keeps the whole text.
        {identity.fld_BusinessName, "Test"},
        {identity.fld_City, "Test 9"}};
    for (const auto &row : rows)
        EXPECT_EQ(row.field.value, CString(row.value)) << row.field.GetKey();
}

#include "TemplateFiller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Templates written as files of a temporary folder.
class TemplateFiller : public ::testing::Test
{
protected:
    std::string write(const char *name, const QByteArray &text)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    }

    QTemporaryDir dir;
    std::map<std::string, CString> values;
};

const QByteArray requestTail = "</t1rq:TaxReturnForm>\r\n"
                               "<comm:GivenName>$$(givenname0)</comm:GivenName>\r\n"
                               "<t1rq:SecondName>$$(secondname0)</t1rq:SecondName>\r\n"
                               "<comm:FamilyName>$$(familyname0)</comm:FamilyName>\r\n"
                               "</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>";

} // namespace

TEST_F(TemplateFiller, escapes_values_as_xml_under_every_flag)
{
    const std::string path
        = write("token.xmt", "<TokenIdentifier>$$(tokenA)</TokenIdentifier>\r\n");
    values["tokenA"] = "a<b>&\"c'</TokenIdentifier><Injected/>";
    const std::string expected = "<TokenIdentifier>a&lt;b&gt;&amp;&quot;c&apos;&lt;/"
                                 "TokenIdentifier&gt;&lt;Injected/&gt;</TokenIdentifier>\r\n";
    for (int flags : {0, 1, 64}) {
        SCOPED_TRACE(flags);
        std::string out;
        EXPECT_EQ(processTemplatePartInString(out, path.c_str(), values, flags), 0);
        EXPECT_EQ(out, expected);
    }
}

TEST_F(TemplateFiller, fills_every_placeholder_once_and_appends_to_the_output)
{
    const std::string path
        = write("stage.xmt", "<$$(tagstage) a=\"1\">\r\n<TaxYear>$$(taxyear)</TaxYear>$$(taxyear)");
    values["tagstage"] = "StageTDDNetfile";
    values["taxyear"] = "$$(tagstage)"; // a value is never filled again

    std::string out = "head ";
    ASSERT_EQ(processTemplatePartInString(out, path.c_str(), values, 0), 0);
    EXPECT_EQ(out, "head <StageTDDNetfile a=\"1\">\r\n<TaxYear>$$(tagstage)</TaxYear>$$(tagstage)");

    CString text = "é ";
    values["taxyear"] = "2023";
    ASSERT_EQ(processTemplatePartInString(text, path.c_str(), values, 0), 0);
    EXPECT_EQ(text, "é <StageTDDNetfile a=\"1\">\r\n<TaxYear>2023</TaxYear>2023");
}

TEST_F(TemplateFiller, leaves_out_the_line_of_an_absent_optional_value)
{
    const std::string path = write("nwspartend.xmt", requestTail);
    values["givenname"] = "X";
    values["familyname"] = ""; // present but empty: the element stays, empty
    std::string out;
    ASSERT_EQ(processTemplatePartInString(out, path.c_str(), values, 1), 0);
    EXPECT_EQ(out,
        "</t1rq:TaxReturnForm>\r\n"
        "<comm:GivenName>X</comm:GivenName>\r\n"
        "<comm:FamilyName></comm:FamilyName>\r\n"
        "</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>");

    values.clear();
    out.clear();
    ASSERT_EQ(processTemplatePartInString(out, path.c_str(), values, 1), 0);
    EXPECT_EQ(out,
        "</t1rq:TaxReturnForm>\r\n"
        "</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>");
}

TEST_F(TemplateFiller, refuses_a_template_with_a_value_missing)
{
    const std::string path = write("part1.xmt",
        "<tp:TaxpayerSocialInsuranceNumber>$$(sin)</tp:Taxpayer"
        "SocialInsuranceNumber>\r\n<x>$$(testcaseID0)</x>\r\n");
    std::string out = "untouched";
    EXPECT_NE(processTemplatePartInString(out, path.c_str(), values, 1), 0);
    EXPECT_EQ(out, "untouched");

    CString text = "untouched";
    EXPECT_NE(processTemplatePartInString(text, path.c_str(), values, 0), 0);
    EXPECT_EQ(text, "untouched");

    // On a line that an absent optional value drops, a missing value does not matter.
    const std::string optionalLine = write("optional.xmt", "<a>$$(sin)$$(accesscode0)</a>\r\nend");
    out.clear();
    EXPECT_EQ(processTemplatePartInString(out, optionalLine.c_str(), values, 0), 0);
    EXPECT_EQ(out, "end");
}

TEST_F(TemplateFiller, refuses_an_unreadable_or_malformed_template)
{
    values["a"] = "1";
    std::string out;
    const std::string missing = dir.filePath("missing.xmt").toStdString();
    EXPECT_NE(processTemplatePartInString(out, missing.c_str(), values, 0), 0);
    EXPECT_NE(processTemplatePartInString(out, dir.path().toStdString().c_str(), values, 0), 0);
    EXPECT_NE(processTemplatePartInString(out, nullptr, values, 0), 0);
    EXPECT_NE(processTemplatePartInString(out, ":/no/such/resource.xmt", values, 0), 0);

    const std::string unclosed = write("unclosed.xmt", "<a>$$(a</a>\r\n$$(a)");
    EXPECT_NE(processTemplatePartInString(out, unclosed.c_str(), values, 0), 0);
    const std::string emptyName = write("empty.xmt", "<a>$$()</a>");
    EXPECT_NE(processTemplatePartInString(out, emptyName.c_str(), values, 0), 0);

    const std::string huge = write("huge.xmt", QByteArray(5 * 1024 * 1024, 'x'));
    EXPECT_NE(processTemplatePartInString(out, huge.c_str(), values, 0), 0);
    EXPECT_TRUE(out.empty());
}

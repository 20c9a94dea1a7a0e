/*
 * Checks the readers that fetch a child's text, flag or attribute from a TinyXML element, and the
 * parsing of a web reply into a document. The reader tests share a fixture that parses one small
 * slip afresh for each test. The reply tests put byte texts through parseXmlReply: sound ones must
 * give a tree, while broken, too deep or attribute-heavy ones must be refused and leave no root.
 * The boundary texts are generated from kMaxXmlDepth and kMaxXmlAttributes, so they move with
 * those constants.
 */
#include "XmlHelpers.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

namespace {

// One parsed slip element of the fixture's own.
class XmlHelpers : public ::testing::Test
{
protected:
    XmlHelpers()
    {
        // The odd spellings matter: Box carries a prefix the tests leave out, Nested holds an
        // element but no text of its own, True has spaces around its word and No is in capitals.
        doc.Parse("<Slip>"
                  "<PayerName>Acme &amp; Co</PayerName>"
                  "<x:Box boxNumber=\"14\">52000.00</x:Box>"
                  "<Empty/>"
                  "<Nested><Inner>1</Inner></Nested>"
                  "<Yes>Yes</Yes><Y>y</Y><True> true </True><One>1</One>"
                  "<No>NO</No><False>false</False><Zero>0</Zero><Maybe>maybe</Maybe>"
                  "<RRSP updateDate=\"2023-05-01\"/>"
                  "</Slip>");
        slip = doc.FirstChildElement();
    }

    // Owns the tree that slip points into, so slip is good only while doc lives and is not parsed
    // again or cleared.
    TiXmlDocument doc;
    TiXmlElement *slip = nullptr;
};

} // namespace

TEST_F(XmlHelpers, give_a_childs_text_or_an_empty_text_never_null)
{
    // Without this stop, a slip that failed to parse would reach the readers as null, and the rows
    // expecting an empty text would still pass.
    ASSERT_NE(slip, nullptr);
    EXPECT_STREQ(getElementSubEleStringText(slip, "PayerName"), "Acme & Co");
    EXPECT_STREQ(getElementSubEleStringText(slip, "Box"), "52000.00");
    EXPECT_STREQ(getElementSubEleStringText(slip, "Empty"), "");
    // The 1 belongs to Inner; text further down is not gathered for Nested.
    EXPECT_STREQ(getElementSubEleStringText(slip, "Nested"), "");
    EXPECT_STREQ(getElementSubEleStringText(slip, "Missing"), "");
    EXPECT_STREQ(getElementSubEleStringText(nullptr, "PayerName"), "");
    EXPECT_STREQ(getElementSubEleStringText(slip, nullptr), "");
}

TEST_F(XmlHelpers, read_yes_and_no_and_fall_back_to_the_default)
{
    struct Row
    {
        const char *child;
        bool dflt;
        bool expected;
    };
    // The yes and no rows pass the opposite default, so their answer cannot come from it. Maybe
    // and Missing run with both defaults, so a fixed answer cannot pass either.
    const Row rows[] = {
        {"Yes", false, true},
        {"Y", false, true},
        {"True", false, true},
        {"One", false, true},
        {"No", true, false},
        {"False", true, false},
        {"Zero", true, false},
        {"Maybe", true, true},
        {"Maybe", false, false},
        {"Missing", true, true},
        {"Missing", false, false},
        {"Empty", true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.child);
        EXPECT_EQ(getElementSubEleStringAsBool(slip, row.child, row.dflt), row.expected);
    }
    EXPECT_FALSE(getElementSubEleStringAsBool(nullptr, "Yes"));
}

TEST_F(XmlHelpers, give_a_childs_attribute_or_the_default)
{
    EXPECT_STREQ(getElementSubEleStringAttribute(slip, "RRSP", "updateDate"), "2023-05-01");
    EXPECT_STREQ(getElementSubEleStringAttribute(slip, "Box", "boxNumber"), "14");
    EXPECT_STREQ(getElementSubEleStringAttribute(slip, "RRSP", "missing"), "");
    EXPECT_STREQ(getElementSubEleStringAttribute(slip, "Missing", "updateDate", "none"), "none");
    // EXPECT_STREQ tells a null pointer from an empty text, so this holds the reader to giving ""
    // even when the default itself is null.
    EXPECT_STREQ(getElementSubEleStringAttribute(slip, "RRSP", nullptr, nullptr), "");
    EXPECT_STREQ(getElementSubEleStringAttribute(nullptr, "RRSP", "updateDate"), "");
}

TEST(XmlReply, a_sound_utf8_reply_is_parsed_whole)
{
    TiXmlDocument reply;
    // Must stop the test on failure, because a refused reply has no root element and the lines
    // below follow that pointer.
    ASSERT_TRUE(parseXmlReply(reply,
        QByteArray("<soap:Envelope><soap:Body><Name>Zo\xC3\xAB \xE2\x82\xAC</Name>"
                   "</soap:Body></soap:Envelope>")));
    EXPECT_FALSE(reply.Error());
    TiXmlElement *body = reply.RootElement()->FirstChildElement();
    EXPECT_STREQ(getElementSubEleStringText(body, "Name"), "Zo\xC3\xAB \xE2\x82\xAC");
}

TEST(XmlReply, a_reply_with_broken_utf8_or_broken_xml_is_refused_and_leaves_no_elements)
{
    struct Row
    {
        const char *name;
        QByteArray text;
    };
    // The row with a NUL gives its length, as QByteArray would otherwise end the text there: 7
    // bytes of opening tag, 2 of content and 8 of closing tag make 17.
    const Row rows[] = {
        // A four-byte lead byte with two bytes after it: TinyXML would step over the end.
        {"cut_at_the_end", QByteArray("<Reply><Status>ok\xF1~\n")},
        {"cut_inside", QByteArray("<Reply>\xE2\x82</Reply>")},
        {"lone_continuation_byte", QByteArray("<Reply>\x80</Reply>")},
        {"lead_byte_before_a_nul", QByteArray("<Reply>\xC3\0</Reply>", 17)},
        {"unclosed_element", QByteArray("<Reply><Status>ok</Reply>")},
        {"no_element", QByteArray("just text")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TiXmlDocument reply;
        // Gives the document an element beforehand, so a null root afterwards shows that a refusal
        // also removes what an earlier parse left.
        reply.Parse("<Old/>");
        EXPECT_FALSE(parseXmlReply(reply, row.text));
        EXPECT_TRUE(reply.Error());
        EXPECT_EQ(reply.RootElement(), nullptr);
    }
}

namespace {

// nested(2, "x") gives <e><e>x</e></e>. The inside text is copied before the return, so callers
// may pass the data of a temporary.
QByteArray nested(int depth, const char *inside = "")
{
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += "<e>";
    text += inside;
    for (int i = 0; i < depth; ++i)
        text += "</e>";
    return text;
}

// withAttributes(2) gives <e a0="0" a1="1"/>. The names differ because TinyXML takes a repeated
// attribute for an error, which would hide whether the count was the cause.
QByteArray withAttributes(int count)
{
    QByteArray text("<e");
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
    return text + "/>";
}

} // namespace

TEST(XmlReply, nesting_and_attributes_up_to_their_bounds_parse_and_one_more_is_refused)
{
    struct Row
    {
        const char *name;
        QByteArray text;
        bool parses;
    };
    const Row rows[] = {
        {"deepest", nested(kMaxXmlDepth), true},
        {"one_level_deeper", nested(kMaxXmlDepth + 1), false},
        {"most_attributes", withAttributes(kMaxXmlAttributes), true},
        {"one_attribute_more", withAttributes(kMaxXmlAttributes + 1), false},
        // What is not an element does not nest, and empty elements do not go down.
        {"tags_in_a_comment",
            nested(kMaxXmlDepth, ("<!--" + nested(100) + "-->").constData()),
            true},
        {"tags_in_cdata",
            nested(kMaxXmlDepth, ("<![CDATA[" + nested(100) + "]]>").constData()),
            true},
        {"empty_elements",
            nested(kMaxXmlDepth, QByteArray("<x/>").repeated(500).constData()),
            true},
        {"equals_in_values", nested(2, "<x a=\"1=2=3\" b='=='/>"), true},
        // A declaration ends at its first '>' for TinyXML, so what follows still nests.
        {"elements_after_a_declaration",
            nested(kMaxXmlDepth, ("<?pi >" + nested(2) + "?>").constData()),
            false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TiXmlDocument reply;
        EXPECT_EQ(parseXmlReply(reply, row.text), row.parses);
        EXPECT_EQ(reply.RootElement() != nullptr, row.parses);
    }
}

TEST(XmlReply, hostile_nesting_or_attribute_floods_are_refused_before_a_tree_is_built)
{
    // Each of these crashed or froze the recursive parser.
    const QByteArray hostile[] = {
        nested(50000),
        QByteArray("<a>").repeated(30000),
        withAttributes(200000),
    };
    // The first and last texts are well formed, so only a bound can refuse them; the middle one
    // never closes its 30000 elements. The error must be set on the document too, for callers that
    // look there and not at the returned value.
    for (const QByteArray &text : hostile) {
        TiXmlDocument reply;
        EXPECT_FALSE(parseXmlReply(reply, text));
        EXPECT_TRUE(reply.Error());
        EXPECT_EQ(reply.RootElement(), nullptr);
    }
}

/*
 * Parses small XML texts with TinyXML and walks them through MyTiXmlHandle, checking which element
 * a name finds when namespace prefixes differ. A step that finds nothing gives an empty handle, on
 * which further steps can still be chained, so the tests look at the result only at the end of a
 * chain. The fixture owns the parsed document, and handles and elements point into it.
 */
#include "MyTiXmlHandle.h"
#include "XmlHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Prefixes are mixed on purpose: ReturnCode has none inside a prefixed parent, while
// TokenIdentifier has one, so the lookups below meet both kinds.
const char *stageReply
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<soapenv:Header/>"
      "<soapenv:Body>"
      "<ns2:StageTDDNetfileResponse xmlns:ns2=\"http://example.org/tdd\">"
      "<ReturnCode>0</ReturnCode>"
      "<ns2:TokenIdentifier>tok-123</ns2:TokenIdentifier>"
      "</ns2:StageTDDNetfileResponse>"
      "</soapenv:Body>"
      "</soapenv:Envelope>";

// A parsed document of the fixture's own.
class MyTiXmlHandleTest : public ::testing::Test
{
protected:
    // Clear deletes the nodes of an earlier parse, so handles and elements taken from that one
    // must not be used after a second call.
    MyTiXmlHandle parse(const char *xml)
    {
        doc.Clear();
        doc.Parse(xml, nullptr, TIXML_ENCODING_UNKNOWN);
        return MyTiXmlHandle(&doc);
    }

    TiXmlDocument doc;
};

} // namespace

TEST_F(MyTiXmlHandleTest, walks_a_prefixed_soap_reply)
{
    const MyTiXmlHandle envelope = parse(stageReply).FirstChildElement();
    ASSERT_NE(envelope.ToElement(), nullptr);
    EXPECT_STREQ(envelope.ToElement()->Value(), "soapenv:Envelope");

    const MyTiXmlHandle body = envelope.FirstChildElement("soapenv:Body");
    EXPECT_EQ(body.ToElement(), envelope.FirstChildElement("Body").ToElement());

    // The hint "ns" is only the start of a prefix: it matches the reply's ns2.
    TiXmlElement *reply = body.FirstChildElement("StageTDDNetfileResponse", "ns").ToElement();
    ASSERT_NE(reply, nullptr);
    EXPECT_STREQ(getElementSubEleStringText(reply, "ReturnCode"), "0");
    EXPECT_STREQ(getElementSubEleStringText(reply, "TokenIdentifier"), "tok-123");
    EXPECT_STREQ(MyTiXmlHandle(reply).FirstChildElement("ns2:TokenIdentifier").Text(), "tok-123");
}

TEST_F(MyTiXmlHandleTest, matches_a_prefixed_query_only_exactly)
{
    const MyTiXmlHandle envelope = parse(stageReply).FirstChildElement();
    // A query with a prefix does not fall back to the bare name, so soap:Body misses soapenv:Body.
    // Part of a name does not match either.
    EXPECT_TRUE(envelope.FirstChildElement("soap:Body").isEmpty());
    EXPECT_TRUE(envelope.FirstChildElement("t1rsp:Body").isEmpty());
    EXPECT_TRUE(envelope.FirstChildElement("Bod").isEmpty());
    EXPECT_TRUE(envelope.FirstChildElement("envelope:").isEmpty());
}

TEST_F(MyTiXmlHandleTest, prefers_an_exact_name_then_the_hinted_prefix)
{
    const MyTiXmlHandle root
        = parse("<r><x:Item>1</x:Item><ns3:Item>2</ns3:Item><Item>3</Item><y:Other/></r>")
              .FirstChildElement("r");
    // The bare Item wins though it comes third, and a hint does not change that.
    EXPECT_STREQ(root.FirstChildElement("Item").Text(), "3");
    EXPECT_STREQ(root.FirstChildElement("Item", "ns").Text(), "3");
    EXPECT_STREQ(root.FirstChildElement("x:Item").Text(), "1");

    // This parse ends the use of root above. Without a bare Item, the first one in document order
    // is found, or with the hint the one whose prefix starts with "ns". The hint also lets the
    // absent ns2:Item fall back to ns3:Item.
    const MyTiXmlHandle prefixedOnly
        = parse("<r><x:Item>1</x:Item><ns3:Item>2</ns3:Item></r>").FirstChildElement();
    EXPECT_STREQ(prefixedOnly.FirstChildElement("Item").Text(), "1");
    EXPECT_STREQ(prefixedOnly.FirstChildElement("Item", "ns").Text(), "2");
    EXPECT_STREQ(prefixedOnly.FirstChildElement("ns2:Item", "ns").Text(), "2");
}

TEST_F(MyTiXmlHandleTest, steps_through_children_and_siblings_by_index_and_name)
{
    const MyTiXmlHandle list
        = parse("<List><a:Entry>1</a:Entry><Other>x</Other><Entry>2</Entry><Entry>3</Entry></List>")
              .FirstChildElement();
    EXPECT_STREQ(list.ChildElement(1).Text(), "x");
    // By name, a:Entry counts as an Entry and Other is passed over, so the valid indexes are 0 to
    // 2.
    EXPECT_STREQ(list.ChildElement("Entry", 0).Text(), "1");
    EXPECT_STREQ(list.ChildElement("Entry", 2).Text(), "3");
    EXPECT_TRUE(list.ChildElement("Entry", 3).isEmpty());
    EXPECT_TRUE(list.ChildElement(-1).isEmpty());
    EXPECT_STREQ(list.FirstChildElement().NextSiblingElement().Text(), "x");
    EXPECT_STREQ(list.FirstChildElement().NextSiblingElement("Entry").Text(), "2");
}

TEST_F(MyTiXmlHandleTest, stays_empty_after_a_missing_step)
{
    const MyTiXmlHandle missing
        = parse(stageReply).FirstChildElement("Nope").FirstChildElement("soapenv:Body");
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(missing.ToElement(), nullptr);
    EXPECT_EQ(missing.ToNode(), nullptr);
    EXPECT_STREQ(missing.Text(), "");

    const MyTiXmlHandle none(nullptr);
    EXPECT_TRUE(none.FirstChild().isEmpty());
    EXPECT_TRUE(none.FirstChildElement().FirstChildElement("a", "ns").isEmpty());
    EXPECT_TRUE(none.ChildElement("a", 0).NextSiblingElement().NextSiblingElement("b").isEmpty());
}

TEST_F(MyTiXmlHandleTest, never_crashes_on_malformed_xml)
{
    // In a C++ literal, \x takes all hex digits that follow, so \x00a is the single byte 0x0A. The
    // \0 in the last text ends it for the parser, leaving its element unclosed.
    const char *inputs[] = {
        "",
        "<",
        "<a",
        "<a><b></a>",
        "<a attr=\"x></a>",
        "<a>&unknown;</a>",
        "<?xml version=\"1.0\"?>",
        "<soapenv:Envelope><soapenv:Body><ns2:R><ReturnCode>0",
        "\xff\xfe<\x00a>",
        "<a><!-- unterminated",
        "text only",
        "<a>\t\n \0 </a>",
    };
    for (const char *xml : inputs) {
        SCOPED_TRACE(xml);
        const MyTiXmlHandle root = parse(xml).FirstChildElement();
        // For many of these inputs reply is null, and root may be empty too; the helpers below
        // must then still return a usable string or false.
        TiXmlElement *reply
            = root.FirstChildElement("soapenv:Body").FirstChildElement("R", "ns").ToElement();
        EXPECT_NE(getElementSubEleStringText(reply, "ReturnCode"), nullptr);
        EXPECT_NE(getElementSubEleStringText(root.ToElement(), "b"), nullptr);
        EXPECT_FALSE(getElementSubEleStringAsBool(reply, "Flag"));
        EXPECT_STREQ(getElementSubEleStringAttribute(root.ToElement(), "b", "attr"), "");
    }
}

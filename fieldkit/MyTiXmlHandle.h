#pragma once

#include <tinyxml.h>

// A null-safe step through a TinyXML tree: every step from a missing node gives an empty handle,
// so a chain of steps needs one test at its end.
//
// Element names: an exact (qualified) match wins; a name without a prefix also finds an element
// whose name has one ("Body" finds "soapenv:Body"). The prefix hint prefers prefixed names that
// start with it ("ns" finds "ns2:GetNOAResponse" before "x:GetNOAResponse").
class MyTiXmlHandle
{
public:
    MyTiXmlHandle(TiXmlNode *node = nullptr)
        : m_pNode(node)
    { }

    bool isEmpty() const { return m_pNode == nullptr; }

    MyTiXmlHandle FirstChild() const;
    MyTiXmlHandle FirstChildElement() const;
    MyTiXmlHandle FirstChildElement(const char *name) const;
    MyTiXmlHandle FirstChildElement(const char *name, const char *prefixHint) const;
    // The index-th child element (of that name), from 0.
    MyTiXmlHandle ChildElement(int index) const;
    MyTiXmlHandle ChildElement(const char *name, int index) const;
    MyTiXmlHandle NextSiblingElement() const;
    MyTiXmlHandle NextSiblingElement(const char *name) const;

    TiXmlNode *ToNode() const { return m_pNode; }
    TiXmlElement *ToElement() const { return m_pNode ? m_pNode->ToElement() : nullptr; }
    TiXmlText *ToText() const { return m_pNode ? m_pNode->ToText() : nullptr; }
    TiXmlNode *Node() const { return ToNode(); }
    TiXmlElement *Element() const { return ToElement(); }
    // The element's direct text; empty, never null, when there is none.
    const char *Text() const;

    // Whether an element name answers a query under the rules above (no hint: nullptr).
    static bool NameMatches(const char *elementName, const char *query, const char *prefixHint);

private:
    TiXmlNode *m_pNode;
};

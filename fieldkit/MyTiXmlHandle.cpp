#include "MyTiXmlHandle.h"

#include <cstring>

namespace {

// How well an element name answers a query: 3 exact, 2 local name with the hinted prefix,
// 1 local name with another prefix, 0 not at all.
int matchRank(const char *elementName, const char *query, const char *prefixHint)
{
    if (!elementName || !query)
        return 0;
    if (std::strcmp(elementName, query) == 0)
        return 3;
    const char *colon = std::strchr(elementName, ':');
    if (!colon)
        return 0;
    const char *queryColon = std::strchr(query, ':');
    const bool hinted = prefixHint && *prefixHint;
    if (queryColon && !hinted)
        return 0;
    const char *queryLocal = queryColon ? queryColon + 1 : query;
    if (std::strcmp(colon + 1, queryLocal) != 0)
        return 0;
    const size_t hintLength = hinted ? std::strlen(prefixHint) : 0;
    if (hinted && static_cast<size_t>(colon - elementName) >= hintLength
        && std::strncmp(elementName, prefixHint, hintLength) == 0)
        return 2;
    return queryColon ? 0 : 1;
}

TiXmlElement *bestChild(TiXmlNode *parent, const char *name, const char *prefixHint)
{
    TiXmlElement *best = nullptr;
    int bestRank = 0;
    for (TiXmlElement *child = parent->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const int rank = matchRank(child->Value(), name, prefixHint);
        if (rank == 3)
            return child;
        if (rank > bestRank) {
            best = child;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace

bool MyTiXmlHandle::NameMatches(const char *elementName, const char *query, const char *prefixHint)
{
    return matchRank(elementName, query, prefixHint) > 0;
}

MyTiXmlHandle MyTiXmlHandle::FirstChild() const
{
    return MyTiXmlHandle(m_pNode ? m_pNode->FirstChild() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement() const
{
    return MyTiXmlHandle(m_pNode ? m_pNode->FirstChildElement() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name) const
{
    return FirstChildElement(name, nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name, const char *prefixHint) const
{
    if (!m_pNode)
        return MyTiXmlHandle();
    if (!name)
        return FirstChildElement();
    return MyTiXmlHandle(bestChild(m_pNode, name, prefixHint));
}

MyTiXmlHandle MyTiXmlHandle::ChildElement(int index) const
{
    if (!m_pNode || index < 0)
        return MyTiXmlHandle();
    TiXmlElement *child = m_pNode->FirstChildElement();
    for (; child && index > 0; --index)
        child = child->NextSiblingElement();
    return MyTiXmlHandle(child);
}

MyTiXmlHandle MyTiXmlHandle::ChildElement(const char *name, int index) const
{
    if (!m_pNode || index < 0)
        return MyTiXmlHandle();
    if (!name)
        return ChildElement(index);
    for (TiXmlElement *child = m_pNode->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (matchRank(child->Value(), name, nullptr) > 0 && index-- == 0)
            return MyTiXmlHandle(child);
    }
    return MyTiXmlHandle();
}

MyTiXmlHandle MyTiXmlHandle::NextSiblingElement() const
{
    return MyTiXmlHandle(m_pNode ? m_pNode->NextSiblingElement() : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::NextSiblingElement(const char *name) const
{
    if (!m_pNode || !name)
        return NextSiblingElement();
    for (TiXmlElement *next = m_pNode->NextSiblingElement(); next;
         next = next->NextSiblingElement()) {
        if (matchRank(next->Value(), name, nullptr) > 0)
            return MyTiXmlHandle(next);
    }
    return MyTiXmlHandle();
}

const char *MyTiXmlHandle::Text() const
{
    const TiXmlElement *element = ToElement();
    const char *text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

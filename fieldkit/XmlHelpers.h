#pragma once

#include <QByteArray>

#include <cstddef>
#include <string>

class TiXmlDocument;
class TiXmlElement;

// Parses a reply of a web service into document. False, with the document emptied, when the reply
// is not well-formed XML or not well-formed UTF-8: TinyXML steps over the end of a text whose
// last multi-byte character is cut, so such a reply never reaches it.
// A reply nested deeper than kMaxXmlDepth elements, or with an element of more than
// kMaxXmlAttributes attributes, is refused before TinyXML sees it: its element parsing recurses
// once per level and its attribute lookup takes time growing with the square of their number.
bool parseXmlReply(TiXmlDocument &document, const QByteArray &reply);

constexpr int kMaxXmlDepth = 64;
constexpr int kMaxXmlAttributes = 256;

// A pass over the text that builds nothing and recurses nowhere: false when an element stands
// deeper than kMaxXmlDepth or carries more than kMaxXmlAttributes attributes. Comments, CDATA and
// declarations are stepped over where TinyXML steps over them.
bool isXmlWithinBounds(const char *text, std::size_t size);

// Readers of an element's named child (found as MyTiXmlHandle finds it). None returns null and
// none fails on a null element: a missing child, text or attribute gives the empty text or the
// default. The texts live as long as the document.

const char *getElementSubEleStringText(TiXmlElement *element, char const *name);

// The child's text read as yes or no ("true", "yes", "y", "1" and "false", "no", "n", "0", in
// any case, blanks around ignored); the default when the child is missing or says neither.
bool getElementSubEleStringAsBool(TiXmlElement *element, char const *name, bool dflt = false);

const char *getElementSubEleStringAttribute(
    TiXmlElement *element, char const *name, char const *attribute, char const *dflt = "");

// The element and its content as compact XML text, carrying the namespace declarations of its
// ancestors, so the text parses on its own with the same meaning.
std::string elementAsStandaloneXml(const TiXmlElement *element);
// The whole document as compact XML text.
std::string documentAsXml(const TiXmlDocument &document);

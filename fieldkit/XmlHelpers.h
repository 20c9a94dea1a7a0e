#pragma once

#include <QByteArray>

#include <string>

class TiXmlDocument;
class TiXmlElement;

// Parses a reply of a web service into document. False, with the document emptied, when the reply
// is not well-formed XML or not well-formed UTF-8: TinyXML steps over the end of a text whose
// last multi-byte character is cut, so such a reply never reaches it.
bool parseXmlReply(TiXmlDocument &document, const QByteArray &reply);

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

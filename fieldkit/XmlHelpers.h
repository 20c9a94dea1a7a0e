#pragma once

class TiXmlElement;

// Readers of an element's named child (found as MyTiXmlHandle finds it). None returns null and
// none fails on a null element: a missing child, text or attribute gives the empty text or the
// default. The texts live as long as the document.

const char *getElementSubEleStringText(TiXmlElement *element, char const *name);

// The child's text read as yes or no ("true", "yes", "y", "1" and "false", "no", "n", "0", in
// any case, blanks around ignored); the default when the child is missing or says neither.
bool getElementSubEleStringAsBool(TiXmlElement *element, char const *name, bool dflt = false);

const char *getElementSubEleStringAttribute(
    TiXmlElement *element, char const *name, char const *attribute, char const *dflt = "");

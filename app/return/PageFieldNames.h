#pragma once

#include <QString>

// What the pages call the fields of a form or slip ("T1 line 10100", "T4 box 14"), read from the
// printed layout that the page tables write, so that a message names what the user sees and never
// a field's key.
class PageFieldNames
{
public:
    // The form or slip (a _STRUCT_FORM_VALIDATE_INFO kind and its id) and the field of the key as
    // its page shows them: its line code, its slip box, or else its caption; the form's name alone
    // when no page shows the field.
    static QString shownName(int kind, int id, const QString &key);
};

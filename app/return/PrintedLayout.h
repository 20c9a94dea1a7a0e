#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The printed layout the page tables write (PageLines.tsv, embedded in the program): its records
// in order, and the name it knows a form or slip by.
class PrintedLayout
{
public:
    // Hands each record, its tab-separated cells, to take in the file's order, until take answers
    // false or the records end; false when the layout cannot be read.
    static bool read(const std::function<bool(const QStringList &cells)> &take);
    // "form:SCHEDULE4", "slip:T4AP" for a form or slip (a _STRUCT_FORM_VALIDATE_INFO kind and
    // its id), as the print engine forms it; empty for anything else. shown, when given, gets
    // the form's or slip's short name.
    static QString nameOf(int kind, int id, QString *shown = nullptr);
};

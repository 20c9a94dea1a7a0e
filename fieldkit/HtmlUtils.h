#pragma once

#include "CString.h"

#include <string>

// The small HTML pages that show downloaded slips and notices.

// The text with & < > " ' written as entities.
CString toHtmlEscaped(const CString &text);

// Appends "label: value<br>\n", both escaped. Nothing is appended, and false returned, when the
// value (blanks around it ignored) is empty or equals dflt ignoring case ("0", "0.0").
bool toHtmlOneLineItem(
    CString &html, const std::string &value, const char *label, const char *dflt);

// Appends a line break.
void toHtmlNewLine(CString &html);

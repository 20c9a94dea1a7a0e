#pragma once

#include "CString.h"

#include <string>

// Text helpers shared by the forms, the slip downloads and the importers.

// The number a text holds; 0 for an empty text or one that is not a number. Surrounding blanks,
// a "$" and thousands separators (",") are ignored, so "$1,234.50" gives 1234.5.
double myStringToDouble(const char *text);
double myStringToDouble(const std::string &text);
double myStringToDouble(const CString &text);

// True when text ends with end; ignoreCase false compares exactly (XML names are case-sensitive).
bool stringEndwith(const CString &text, const char *end, bool ignoreCase);

// 0 when the two texts are equal ignoring ASCII case, otherwise their order, like strcmp. A null
// pointer counts as an empty text.
int stricmp(const char *a, const char *b);

// digitsOnly true: one or more digits and nothing else (a bank account number).
// digitsOnly false: a decimal number, with an optional sign and decimal point ("-12.5").
// An empty text is not numeric.
bool isNumericStr(const char *text, bool digitsOnly);
bool isNumericStr(const CString &text, bool digitsOnly);

// True when the text is all digits and, when length is above 0, exactly that many of them.
// An empty text is false.
bool CheckIsDigitStr(const char *text, int length);
bool CheckIsDigitStr(const CString &text, int length);

// An ASCII letter.
bool isAlphabetic(char c);

// True when text holds any character of set.
bool StringHasChars(const char *text, const char *set);
bool StringHasChars(const CString &text, const char *set);

// Trims the text and reduces every run of blanks inside it to one blank; returns the text.
CString &removeContinuousSpace(CString &text);

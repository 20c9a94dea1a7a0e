#pragma once

#include "NetfileGenObjParamStru.h"

class CFloatField;

// The writers every form's WriteNetfile hands its lines to. In barcode mode each puts one typed
// entry under the line code into the record's map; the text of the barcode is made from the map
// elsewhere. A code already in the map keeps its first entry. Each returns whether it wrote.
//
// Amounts below 0.009 in magnitude count as zero: the dollar and dollar-cent writers then write
// nothing, and the IFZEROTHENONE variants write 1 instead, for lines that must be present.

// Whole dollars (kind 1).
bool NETFILE_DOLLAR_FIELD_Func(int code, CFloatField &field, NetfileGenObjParamStru &param);
bool NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(
    int code, CFloatField &field, NetfileGenObjParamStru &param);
bool NETFILE_DOLLAR_VALUE_Func(int code, double value, NetfileGenObjParamStru &param);
bool NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double value, NetfileGenObjParamStru &param);

// Dollars and cents (kind 2).
bool NETFILE_DOLLARCENT_VALUE_Func(int code, double value, NetfileGenObjParamStru &param);

// A number (kind 3): always written, the fraction cut off.
bool NETFILE_NUMERIC_VALUE_Func(int code, double value, NetfileGenObjParamStru &param);

// A UTF-8 text (kind 4): always written, also when empty; cut to width bytes when width > 0,
// never inside a character.
bool NETFILE_STRING_VALUE_Func(
    int code, int width, char const *text, NetfileGenObjParamStru &param);
// The same for a text held as CString.
bool NETFILE_STRING_VALUE_Func(
    int code, int width, const CString &text, NetfileGenObjParamStru &param);

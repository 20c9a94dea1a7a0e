#pragma once

#include "CString.h"

#include <set>

// The AgriStability commodity and program payment codes (section 4 of the T1163), read once per
// process from the library's resource ":/misc/section4.txt".
extern std::set<CString> g_T1163_Commodity_List;

// Empties the list, then fills it from the resource.
void ReadT1163CommodityList();
// Reads the list on first use only; an unreadable resource leaves it empty for good.
void InitCAISList();
// An empty code passes; any other must be a code of the list written with three digits ("002").
bool IsValidT1163CommodityOrProgramPaymentCode(const CString &code);

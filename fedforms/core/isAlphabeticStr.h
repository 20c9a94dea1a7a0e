#pragma once

#include "CString.h"

// True exactly when the text has count characters, each an ASCII letter.
bool isAlphabeticStr(const CString &text, int count);

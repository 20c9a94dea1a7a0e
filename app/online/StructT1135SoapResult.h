#pragma once

#include "CString.h"

// What a T1135 submission hands back to the filing dialog.
struct StructT1135SoapResult
{
    int accepted = 0;
    CString confirmation;
    CString resultCode;
    CString message;
};

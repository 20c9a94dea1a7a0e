#pragma once

#include "CString.h"

// The proof text of an e-signature service request, whose SHA-256 digest is sent as "msg1":
// "T1QL2023", the function code, "T1QL2023_", the form name, text3 and the shared proof constant
// of the configuration.
void _formPennaroServiceMsg1(
    const char *function, const CString &form, const CString &text3, CString &out);

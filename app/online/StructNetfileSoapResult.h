#pragma once

#include "CString.h"

// The result of one NETFILE web call, owned by the caller. The terms step keeps the terms text in
// message, the link text in confirmation and the link address in resultCode; a filing reply keeps
// its confirmation code, result and error codes and the assembled message.
struct StructNetfileSoapResult
{
    bool accepted = false;
    CString confirmation;
    CString extraText;
    CString message;
    CString resultCode;
};

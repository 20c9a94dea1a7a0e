#include "getShortResult.h"

#include "CString.h"

void getShortResult(const CString &name, double amount, CString &result)
{
    const QByteArray utf8 = name.toUtf8();
    if (amount > 0)
        result = CString::asprintf("%s [Bal. Due: %.2f]", utf8.constData(), amount);
    else
        result = CString::asprintf("%s [Refund: %.2f]", utf8.constData(), -amount);
}

#include "isAlphabeticStr.h"

#include "StringUtils.h"

bool isAlphabeticStr(const CString &text, int count)
{
    if (text.GetLength() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        const ushort c = text.GetAt(i).unicode();
        // A character outside ASCII is no letter of a country or state code.
        if (c > 0x7f || !isAlphabetic(static_cast<char>(c)))
            return false;
    }
    return true;
}

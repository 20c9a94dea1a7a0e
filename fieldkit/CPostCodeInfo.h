#pragma once

#include "EnumTypes.h"

// Which province or territory a Canadian postal code belongs to, by Canada Post's first letter;
// for X, the forward sortation area tells Nunavut from the Northwest Territories.
class CPostCodeInfo
{
public:
    static CPostCodeInfo *GetInstance();

    // The province code (EnumTypes.h) of a postal code or of its first three characters; letter
    // case and leading blanks do not matter. 0 when the code names no province or territory.
    ENUMTYPE_PROVINCE ProvFromPostCode(const char *postCode) const;

    // True when the postal code belongs to the province or territory prov.
    bool IsPostCodeFromProv(const char *postCode, ENUMTYPE_PROVINCE prov) const;

private:
    CPostCodeInfo() = default;
};

#include "CPostCodeInfo.h"

#include <cctype>
#include <cstring>

CPostCodeInfo *CPostCodeInfo::GetInstance()
{
    static CPostCodeInfo instance;
    return &instance;
}

ENUMTYPE_PROVINCE CPostCodeInfo::ProvFromPostCode(const char *postCode) const
{
    if (!postCode)
        return Province::None;
    while (*postCode == ' ' || *postCode == '\t')
        ++postCode;
    switch (std::toupper(static_cast<unsigned char>(postCode[0]))) {
    case 'A':
        return Province::NL;
    case 'B':
        return Province::NS;
    case 'C':
        return Province::PE;
    case 'E':
        return Province::NB;
    case 'G':
    case 'H':
    case 'J':
        return Province::QC;
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'P':
        return Province::ON;
    case 'R':
        return Province::MB;
    case 'S':
        return Province::SK;
    case 'T':
        return Province::AB;
    case 'V':
        return Province::BC;
    case 'Y':
        return Province::YT;
    case 'X': {
        // The two territories share X; their forward sortation areas differ.
        if (std::strlen(postCode) < 3)
            return Province::None;
        const char area[4] = {'X',
            postCode[1],
            static_cast<char>(std::toupper(static_cast<unsigned char>(postCode[2]))),
            '\0'};
        if (!std::strcmp(area, "X0A") || !std::strcmp(area, "X0B") || !std::strcmp(area, "X0C"))
            return Province::NU;
        if (!std::strcmp(area, "X0E") || !std::strcmp(area, "X0G") || !std::strcmp(area, "X1A"))
            return Province::NT;
        return Province::None;
    }
    default:
        return Province::None;
    }
}

bool CPostCodeInfo::IsPostCodeFromProv(const char *postCode, ENUMTYPE_PROVINCE prov) const
{
    const ENUMTYPE_PROVINCE found = ProvFromPostCode(postCode);
    return found != Province::None && found == prov;
}

#include "ReturnKind.h"

namespace ReturnKinds {

ReturnKind kindOf(
    ENUMTYPE_PROVINCE jurisdiction, bool deemedResident, bool immigrant, bool emigrant)
{
    if (jurisdiction == Province::Section216)
        return ReturnKind::Section216;
    if (jurisdiction == Province::Section217)
        return ReturnKind::Section217;
    if (jurisdiction > Province::Last)
        return deemedResident ? ReturnKind::DeemedResident : ReturnKind::NonResident;
    // Who came and left in the same year was not resident at its end: an emigrant's return.
    if (emigrant)
        return ReturnKind::Emigrant;
    if (immigrant)
        return ReturnKind::Immigrant;
    return ReturnKind::ResidentAllYear;
}

bool residentInCanada(ReturnKind kind)
{
    return kind == ReturnKind::ResidentAllYear || kind == ReturnKind::Immigrant
        || kind == ReturnKind::Emigrant || kind == ReturnKind::DeemedResident;
}

bool nonResidentReturn(ReturnKind kind)
{
    return kind == ReturnKind::DeemedResident || kind == ReturnKind::NonResident
        || kind == ReturnKind::Section216 || kind == ReturnKind::Section217;
}

bool residentInAProvince(ReturnKind kind)
{
    return kind == ReturnKind::ResidentAllYear || kind == ReturnKind::Immigrant
        || kind == ReturnKind::Emigrant;
}

bool employmentEarnedWhereWorked(ReturnKind kind)
{
    return !residentInCanada(kind);
}

const char *whatItIs(ReturnKind kind)
{
    switch (kind) {
    case ReturnKind::Immigrant:
        return "you became a resident of Canada during the year";
    case ReturnKind::Emigrant:
        return "you left Canada during the year";
    case ReturnKind::NonResident:
        return "this is a non-resident's return";
    case ReturnKind::Section216:
        return "this is a section 216 return";
    case ReturnKind::Section217:
        return "this is a non-resident's return under section 217";
    case ReturnKind::ResidentAllYear:
    case ReturnKind::DeemedResident:
        break;
    }
    return "";
}

bool residentAfterTheYear(ReturnKind kind)
{
    return residentInCanada(kind) && kind != ReturnKind::Emigrant;
}

} // namespace ReturnKinds

#include "personFullName.h"

#include "IndividualTaxData.h"

QString personFullName(IndividualTaxData *person)
{
    // The claimed text "first name, a blank, last name".
    constexpr int FullNameCode = 17;
    CString name;
    if (person)
        person->getFedStringClaimed(FullNameCode, name);
    return name.toQString();
}

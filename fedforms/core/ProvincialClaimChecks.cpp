#include "ProvincialClaimChecks.h"

#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"

#include <QString>

void appendUnlessClaimedTogether(
    std::list<CString> &messages, double federal, double provincial, const char *text)
{
    if (isNonZeroAmount(federal) != isNonZeroAmount(provincial))
        messages.push_back(CString(text));
}

void validateSchedulePartners(std::list<CString> &messages,
    ENUMTYPE_PROVINCE province,
    const TaxData_Sch2 *federalSch2,
    bool hasProvincialSch2,
    double provincialPension,
    double provincialDisability,
    const TaxData_Sch11 *federalSch11,
    bool hasProvincialSch11)
{
    if (bool(federalSch2) != hasProvincialSch2) {
        messages.push_back(CString(
            QStringLiteral("Please add both Federal and Provincial (%1) Schedule 2 into tax "
                           "return.")
                .arg(QString::fromUtf8(Global_Provs_Info[province].name))));
    } else if (federalSch2) {
        appendUnlessClaimedTogether(messages,
            federalSch2->fld_355.value,
            provincialPension,
            "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be "
            "claimed at the same time.");
        appendUnlessClaimedTogether(messages,
            federalSch2->fld_357.value,
            provincialDisability,
            "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be "
            "claimed at the same time.");
    }
    if (bool(federalSch11) != hasProvincialSch11)
        messages.push_back(CString("Tuition and education amount must be claimed in Federal and "
                                   "Provincial Schedule 11 at the same time."));
}

double childrenArtsLimit(const DependantInfoStruct *depInfo)
{
    if (!depInfo)
        return 0.0;
    constexpr double perChild = 500.0;
    const int children = depInfo->GetDepChildrenNumberBetweenAges(0, 16);
    const int disabledYouths = depInfo->GetDisabledDependantsBetweenAges(17, 18);
    const int disabledMinors = depInfo->GetDisabledDependantsBetweenAges(0, 18);
    return perChild * (children + disabledYouths) + perChild * disabledMinors;
}

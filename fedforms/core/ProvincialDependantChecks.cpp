#include "ProvincialDependantChecks.h"

#include "DependantInfoStruct.h"

#include <QString>

int validateDepIDDuplicated(
    std::list<CString> &messages, const int *ids, int count, const char *text)
{
    for (int first = 0; first + 1 < count; ++first) {
        for (int later = first + 1; later < count; ++later) {
            if (ids[first] > 0 && ids[first] == ids[later]) {
                messages.push_back(CString(text));
                return 1;
            }
        }
    }
    return 0;
}

int validateInfirmDep(std::list<CString> &messages,
    const DependantInfoStruct *depInfo,
    const int *ids,
    int count,
    const char *text)
{
    if (count <= 0 || !depInfo)
        return 0;
    // A dependant is an adult when 2023 less the birth year is 18 or more; a missing birth date
    // reads as year 0 and so passes, leaving the infirmity to decide.
    constexpr int youngestAdultAge = 18;
    int appended = 0;
    for (int position = 1; position <= count; ++position) {
        int number = ids[position - 1];
        if (number <= 0 || !depInfo->ValidateAndCorrectDepIndex(number))
            continue;
        const _OneDependantInfoStru *dependant = depInfo->GetAt(number - 1);
        if (!dependant)
            continue;
        const int age = dependant->GetAge();
        const bool minor = age >= 0 && age < youngestAdultAge;
        if (minor || !dependant->IsInfirmOrDisabled()) {
            // The text is the caller's fixed wording; only the position goes into it.
            messages.push_back(CString(
                QString::fromUtf8(text).replace(QStringLiteral("%d"), QString::number(position))));
            ++appended;
        }
    }
    return appended;
}

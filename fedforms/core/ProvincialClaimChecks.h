#pragma once

#include "CString.h"
#include "EnumTypes.h"

#include <list>

class DependantInfoStruct;
class TaxData_Sch11;
class TaxData_Sch2;

// Checks that every provincial manager makes between its own claims and the federal ones. An
// amount counts as claimed from 0.009 on, either way.

// Appends text when exactly one of the two amounts is claimed.
void appendUnlessClaimedTogether(
    std::list<CString> &messages, double federal, double provincial, const char *text);

// The federal and provincial Schedules 2 and 11 go together: a return with one of a pair is
// asked for both; with both Schedules 2, lines 35500/59050 and 35700/59070 are claimed together.
void validateSchedulePartners(std::list<CString> &messages,
    ENUMTYPE_PROVINCE province,
    const TaxData_Sch2 *federalSch2,
    bool hasProvincialSch2,
    double provincialPension,
    double provincialDisability,
    const TaxData_Sch11 *federalSch11,
    bool hasProvincialSch11);

// The children's arts limit: 500 for each child under 17 or disabled dependant of 17 or 18, and
// 500 more for each disabled dependant up to 18; 0 without dependants.
double childrenArtsLimit(const DependantInfoStruct *depInfo);

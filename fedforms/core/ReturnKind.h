#pragma once

#include "EnumTypes.h"

#include <cstddef>

// What kind of T1 return a person files: the one answer every question of residence asks.
enum class ReturnKind {
    ResidentAllYear,
    Immigrant,
    Emigrant,
    DeemedResident,
    NonResident,
    Section216,
    Section217
};

namespace ReturnKinds {

constexpr std::size_t Count = static_cast<std::size_t>(ReturnKind::Section217) + 1;

ReturnKind kindOf(
    ENUMTYPE_PROVINCE jurisdiction, bool deemedResident, bool immigrant, bool emigrant);
// Resident in Canada for some or all of the year: a resident's return, an immigrant's or an
// emigrant's, or a deemed resident's.
bool residentInCanada(ReturnKind kind);
// Filed on the non-resident's return, a deemed resident's among them.
bool nonResidentReturn(ReturnKind kind);
// Resident in a province or territory, whose tax the return works: a resident's return, an
// immigrant's or an emigrant's. Its income earned in another province or outside Canada (a
// business with a permanent establishment there, Regulation 2601) is shared out on Form T2203.
// A deemed resident is resident in no province (s. 250(1)): the surtax stands in for provincial
// tax, and Form T2203 gives a province only a business carried on there.
bool residentInAProvince(ReturnKind kind);
// Employment income is earned in the province where its duties were performed only for a person
// not resident in Canada (Regulation 2602); one resident in Canada earns it where they reside.
bool employmentEarnedWhereWorked(ReturnKind kind);
// What a return of the kind is, in the words a refusal gives for it ("this is a non-resident's
// return"); empty for a resident's return all year and a deemed resident's, which no form or line
// refuses for their kind.
const char *whatItIs(ReturnKind kind);
// Resident in Canada after the year, when the benefits its return sets are paid (from the July
// after it): resident at its end, not one who left during it.
bool residentAfterTheYear(ReturnKind kind);
// A true non-resident's return, with or without the section 217 election: taxed on income
// earned in Canada only (section 115(1): employment in Canada, businesses carried on in Canada
// and dispositions of taxable Canadian property). The Canadian income a payer withholds
// non-resident tax on (Part XIII) comes onto it only by the election, for the Canadian benefits
// it covers; foreign income stands on Schedule A alone.
// Asked of every slip in every calculation: said here, where it compiles into the question.
constexpr bool taxedOnIncomeEarnedInCanadaOnly(ReturnKind kind)
{
    return kind == ReturnKind::NonResident || kind == ReturnKind::Section217;
}

} // namespace ReturnKinds

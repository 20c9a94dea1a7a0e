#include "ReturnKind.h"

#include <gtest/gtest.h>

namespace {

using Kind = ReturnKind;

TEST(ReturnKind, comes_from_the_jurisdiction_and_the_dates)
{
    struct Row
    {
        const char *what;
        ENUMTYPE_PROVINCE jurisdiction;
        bool deemed, immigrant, emigrant;
        Kind kind;
    };
    const Row rows[] = {
        {"Ontario all year", Province::ON, false, false, false, Kind::ResidentAllYear},
        {"arrived in Ontario", Province::ON, false, true, false, Kind::Immigrant},
        {"left Ontario", Province::ON, false, false, true, Kind::Emigrant},
        {"came to Ontario and left it", Province::ON, false, true, true, Kind::Emigrant},
        {"deemed resident", Province::NonResident, true, false, false, Kind::DeemedResident},
        {"non-resident", Province::NonResident, false, false, false, Kind::NonResident},
        // the dates of a non-resident's return make no immigrant
        {"non-resident who left", Province::NonResident, false, false, true, Kind::NonResident},
        {"section 216", Province::Section216, false, false, false, Kind::Section216},
        {"section 217", Province::Section217, false, false, false, Kind::Section217},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ReturnKinds::kindOf(row.jurisdiction, row.deemed, row.immigrant, row.emigrant),
            row.kind);
    }
}

// What each kind answers of its own residence, one row a kind: where its income is earned (a
// province of residence, Regulation 2601; employment where its duties were done for a person not
// resident in Canada, Regulation 2602) and whether the benefits of the year, paid from the July
// after it, reach it.
TEST(ReturnKind, says_where_its_income_is_earned_and_what_it_may_claim)
{
    struct Row
    {
        Kind kind;
        bool residentInCanada, inAProvince, employmentWhereWorked, afterTheYear;
    };
    const Row rows[] = {
        {Kind::ResidentAllYear, true, true, false, true},
        {Kind::Immigrant, true, true, false, true},
        {Kind::Emigrant, true, true, false, false},
        // s. 250(1): resident in Canada, in no province.
        {Kind::DeemedResident, true, false, false, true},
        {Kind::NonResident, false, false, true, false},
        {Kind::Section216, false, false, true, false},
        {Kind::Section217, false, false, true, false},
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == ReturnKinds::Count, "a row for every kind");
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.kind));
        EXPECT_EQ(ReturnKinds::residentInCanada(row.kind), row.residentInCanada);
        EXPECT_EQ(ReturnKinds::residentInAProvince(row.kind), row.inAProvince);
        EXPECT_EQ(ReturnKinds::employmentEarnedWhereWorked(row.kind), row.employmentWhereWorked);
        EXPECT_EQ(ReturnKinds::residentAfterTheYear(row.kind), row.afterTheYear);
    }
}

} // namespace

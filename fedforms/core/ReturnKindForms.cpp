#include "ReturnKindForms.h"

#include <array>
#include <iterator>

namespace {

using Filing = ReturnKindForms::Filing;
constexpr Filing F = Filing::Files;
constexpr Filing R = Filing::Refuses;
constexpr Filing K = Filing::KeepsOff;
constexpr Filing O = Filing::Open;

// Columns, as the row names them: resident all year, immigrant, emigrant, deemed resident,
// non-resident, section 216, section 217.
constexpr ReturnKindForms::Row kRows[] = {
    {Form::T1, F, F, F, F, F, O, F},
    {Form::T1KS, F, F, F, F, F, O, F},
    // The section 216 return's own form stands in for the T1.
    {Form::T1159, O, O, O, O, O, F, O},
    // A non-resident's world income and the 90 % test of its credits; a deemed resident reports
    // world income on the T1 itself and claims every credit.
    {Form::SCHA_B, R, R, R, R, F, R, F},
    // The section 217 election.
    {Form::SCHC, R, R, R, R, R, R, F},
    // The foreign tax credit is for a person resident in Canada at some time in the year
    // (s. 126(1)); a non-resident's form stays with the slips' foreign tax it was made for.
    {Form::T2209.id, O, O, O, O, K, K, K},
    // The tax on split income is for a person resident in Canada at the end of the year
    // (s. 120.4(1), a specified individual): not one who left during it, nor a non-resident.
    {Form::T1206, O, O, K, O, K, K, K},
};
constexpr std::size_t kRowCount = std::size(kRows);

// The forms of one filing of each kind, in the table's order.
struct Listed
{
    std::array<std::array<ENUMTYPE_FORM, kRowCount>, ReturnKinds::Count> ids {};
    std::array<std::size_t, ReturnKinds::Count> counts {};

    ReturnKindForms::Forms of(ReturnKind kind) const
    {
        const auto k = static_cast<std::size_t>(kind);
        return {ids[k].data(), counts[k]};
    }
};

constexpr Listed listed(Filing filing)
{
    Listed lists {};
    for (std::size_t k = 0; k < ReturnKinds::Count; ++k) {
        for (const ReturnKindForms::Row &row : kRows) {
            if (row.of(static_cast<ReturnKind>(k)) == filing)
                lists.ids[k][lists.counts[k]++] = row.form;
        }
    }
    return lists;
}

constexpr Listed kFiled = listed(F);
constexpr Listed kRefused = listed(R);

// Each kind's filing of every form id the table reaches, for a question asked many times a pass.
constexpr ENUMTYPE_FORM kIdsReached = [] {
    ENUMTYPE_FORM last = 0;
    for (const ReturnKindForms::Row &row : kRows)
        last = row.form > last ? row.form : last;
    return last + 1;
}();
using ById = std::array<std::array<Filing, kIdsReached>, ReturnKinds::Count>;
constexpr ById kById = [] {
    ById filings {};
    for (std::size_t k = 0; k < ReturnKinds::Count; ++k) {
        for (Filing &filing : filings[k])
            filing = O;
        for (const ReturnKindForms::Row &row : kRows)
            filings[k][row.form] = row.of(static_cast<ReturnKind>(k));
    }
    return filings;
}();

} // namespace

ReturnKindForms::Rows ReturnKindForms::rows()
{
    return {kRows, kRowCount};
}

ReturnKindForms::Filing ReturnKindForms::filing(ReturnKind kind, ENUMTYPE_FORM form)
{
    if (form < 0 || form >= kIdsReached)
        return Filing::Open;
    return kById[static_cast<std::size_t>(kind)][static_cast<std::size_t>(form)];
}

ReturnKindForms::Forms ReturnKindForms::filedBy(ReturnKind kind)
{
    return kFiled.of(kind);
}

ReturnKindForms::Forms ReturnKindForms::refusedBy(ReturnKind kind)
{
    return kRefused.of(kind);
}

#include "ForeignSlipBoxes.h"

#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"

#include <algorithm>

namespace {

struct KindOfSlip
{
    ENUMTYPE_SLIP slip;
    SlipForeignBoxes (*rows)();
};

// In the order the slips' amounts are added to each T2209 line, which keeps a country's sums
// those of the slips' totals.
constexpr KindOfSlip kKinds[] = {
    {Slip::T3, &TaxData_Slip_T3::foreignBoxes},
    {Slip::T5, &TaxData_Slip_T5::foreignBoxes},
    {Slip::T5013, &TaxData_Slip_T5013::foreignBoxes},
    {Slip::T4PS, &TaxData_Slip_T4PS::foreignBoxes},
};

static_assert(ForeignSlipBoxes::RowCount
        == TaxData_Slip_T3::ForeignBoxCount + TaxData_Slip_T5::ForeignBoxCount
            + TaxData_Slip_T5013::ForeignBoxCount + TaxData_Slip_T4PS::ForeignBoxCount,
    "every row of the kinds listed");

struct Table
{
    std::array<ForeignSlipBoxes::Row, ForeignSlipBoxes::RowCount> rows {};
    // Each kind's [first, last) in rows, by its place in kKinds, and the person's part of its
    // slips.
    std::array<std::pair<std::size_t, std::size_t>, std::size(kKinds)> places {};
    std::array<double (*)(const CTaxData_Form &), std::size(kKinds)> shares {};
};

const Table &table()
{
    static const Table made = [] {
        Table t;
        std::size_t at = 0;
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            const SlipForeignBoxes rows = kKinds[k].rows();
            t.places[k].first = at;
            t.shares[k] = rows.share;
            for (const SlipForeignBox &row : rows)
                t.rows[at++] = row;
            t.places[k].second = at;
        }
        return t;
    }();
    return made;
}

// The kind's place in kKinds; past the last where it has no foreign boxes.
std::size_t placeOf(ENUMTYPE_SLIP slip)
{
    const KindOfSlip *found = std::find_if(std::begin(kKinds),
        std::end(kKinds),
        [slip](const KindOfSlip &kind) { return kind.slip == slip; });
    return std::size_t(found - kKinds);
}

} // namespace

const std::array<ForeignSlipBoxes::Row, ForeignSlipBoxes::RowCount> &ForeignSlipBoxes::rows()
{
    return table().rows;
}

std::pair<std::size_t, std::size_t> ForeignSlipBoxes::rowsOf(ENUMTYPE_SLIP slip)
{
    const std::size_t place = placeOf(slip);
    if (place == std::size(kKinds))
        return {RowCount, RowCount};
    return table().places[place];
}

ForeignSlipBoxes::Kind ForeignSlipBoxes::kindOf(ENUMTYPE_SLIP slip)
{
    const std::size_t place = placeOf(slip);
    const Table &t = table();
    if (place == std::size(kKinds))
        return {t.rows.data() + RowCount, RowCount, nullptr, false};
    const auto [first, last] = t.places[place];
    const bool business = std::any_of(t.rows.begin() + first,
        t.rows.begin() + last,
        [](const Row &row) { return row.isBusiness(); });
    return {t.rows.data() + first, first, t.shares[place], business};
}

bool ForeignSlipBoxes::hasForeignBoxes(ENUMTYPE_SLIP slip)
{
    const auto [first, last] = rowsOf(slip);
    return first != last;
}

#include "ForeignSlipBoxes.h"

#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"

#include <algorithm>

namespace {

struct Kind
{
    ENUMTYPE_SLIP slip;
    SlipForeignBoxes (*rows)();
};

// In the order the slips' amounts are added to each T2209 line, which keeps a country's sums
// those of the slips' totals.
constexpr Kind kKinds[] = {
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
    // Each kind's [first, last) in rows, by its place in kKinds.
    std::array<std::pair<std::size_t, std::size_t>, std::size(kKinds)> places {};
};

const Table &table()
{
    static const Table made = [] {
        Table t;
        std::size_t at = 0;
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            const SlipForeignBoxes rows = kKinds[k].rows();
            t.places[k].first = at;
            for (const SlipForeignBox &row : rows)
                t.rows[at++] = row;
            t.places[k].second = at;
        }
        return t;
    }();
    return made;
}

} // namespace

const std::array<ForeignSlipBoxes::Row, ForeignSlipBoxes::RowCount> &ForeignSlipBoxes::rows()
{
    return table().rows;
}

std::pair<std::size_t, std::size_t> ForeignSlipBoxes::rowsOf(ENUMTYPE_SLIP slip)
{
    const Kind *found = std::find_if(std::begin(kKinds),
        std::end(kKinds),
        [slip](const Kind &kind) { return kind.slip == slip; });
    if (found == std::end(kKinds))
        return {RowCount, RowCount};
    return table().places[std::size_t(found - kKinds)];
}

bool ForeignSlipBoxes::hasForeignBoxes(ENUMTYPE_SLIP slip)
{
    const auto [first, last] = rowsOf(slip);
    return first != last;
}

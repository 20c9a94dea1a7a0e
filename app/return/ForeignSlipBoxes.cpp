#include "ForeignSlipBoxes.h"

#include "GlobalTables.h"
#include "SlipFactory.h"
#include "SlipOffTheReturn.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct Table
{
    std::vector<ForeignSlipBoxes::Row> rows;
    // Each kind's [first, last) in rows, and the person's part of its slips.
    std::array<std::pair<std::size_t, std::size_t>, Global_Slips_Num> places {};
    std::array<double (*)(const CTaxData_Form &), Global_Slips_Num> shares {};
};

// The person holds the whole slip.
double wholeSlip(const CTaxData_Form &)
{
    return 1.0;
}

// One slip of each kind is asked where its boxes go; its part of a slip is the one its kept-off
// rows take.
const Table &table()
{
    static const Table made = [] {
        Table t;
        for (ENUMTYPE_SLIP kind = 0; kind < Global_Slips_Num; ++kind) {
            t.places[kind] = {t.rows.size(), t.rows.size()};
            const std::unique_ptr<CTaxData_Form> slip(SlipFactory::make(kind));
            const SlipOffTheReturn *told = slip ? slip->slipOffTheReturn() : nullptr;
            if (!told)
                continue;
            for (const SlipBoxPlace &place : told->boxPlaces()) {
                if (place.isForeign)
                    t.rows.push_back(place.foreign);
            }
            t.places[kind].second = t.rows.size();
            const auto share = told->boxesOffTheReturn().share;
            t.shares[kind] = share ? share : wholeSlip;
        }
        return t;
    }();
    return made;
}

bool isKind(ENUMTYPE_SLIP slip)
{
    return slip >= 0 && slip < Global_Slips_Num;
}

} // namespace

const std::vector<ForeignSlipBoxes::Row> &ForeignSlipBoxes::rows()
{
    return table().rows;
}

std::pair<std::size_t, std::size_t> ForeignSlipBoxes::rowsOf(ENUMTYPE_SLIP slip)
{
    const std::size_t end = table().rows.size();
    return isKind(slip) ? table().places[slip] : std::pair<std::size_t, std::size_t> {end, end};
}

ForeignSlipBoxes::Kind ForeignSlipBoxes::kindOf(ENUMTYPE_SLIP slip)
{
    const Table &t = table();
    const auto [first, last] = rowsOf(slip);
    const bool business = std::any_of(t.rows.begin() + first,
        t.rows.begin() + last,
        [](const Row &row) { return row.isBusiness(); });
    return {t.rows.data() + first,
        first,
        last - first,
        isKind(slip) ? t.shares[slip] : nullptr,
        business};
}

bool ForeignSlipBoxes::hasForeignBoxes(ENUMTYPE_SLIP slip)
{
    const auto [first, last] = rowsOf(slip);
    return first != last;
}

#include "StatementCcaAreaA.h"

#include "CCCAClassTable.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "MathUtils.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

void StatementCcaAreaA::registerCcaAreaA(CTaxData_Form &form)
{
    auto registerRows = [this, &form](auto columns) {
        for (int r = 1; r <= kRows; ++r) {
            FieldRow keys {&form, "fld", r};
            columns(row(r), [&keys](auto &field, const char *column, auto &&...hold) {
                keys.registerField(field, column, std::forward<decltype(hold)>(hold)...);
            });
        }
    };
    // The file holds columns 1 to 10 of every row, then the rest of every row.
    registerRows([](Row &x, auto &&visit) { x.firstColumns(visit); });
    registerRows([](Row &x, auto &&visit) { x.otherColumns(visit); });
    form.registerField(fld_extra_cca, "fld_extra_cca");
    form.registerField(fld_extra_cca_count, "fld_extra_cca_count");
    form.registerField(fld_cca_usehome, "fld_cca_usehome");
    form.registerField(fld_a_cca, "fld_a_cca");
    form.registerField(fld_a_cca_forprint, "fld_a_cca_forprint");
    // Every statement names the same former keys: their texts are made once.
    static const std::vector<std::pair<std::string, std::string>> formerKeys = [] {
        auto key = [](const char *stem, int r) {
            return std::string(stem) + "_" + std::to_string(r);
        };
        std::vector<std::pair<std::string, std::string>> keys;
        for (int r = 1; r <= kRows; ++r) {
            keys.emplace_back(key("fld_a_UCC1", r), key("fld_a_2", r));
            keys.emplace_back(key("fld_a_Add", r), key("fld_a_3", r));
            keys.emplace_back(key("fld_a_End", r), key("fld_a_10", r));
            keys.emplace_back(key("fld_a_Rate", r), key("fld_a_8", r));
        }
        return keys;
    }();
    for (const auto &former : formerKeys)
        form.addFieldOldName(former.first.c_str(), former.second.c_str());
}

void StatementCcaAreaA::registerTypedClaims(CTaxData_Form &form)
{
    for (int r = 1; r <= kRows; ++r)
        FieldRow {&form, "fld", r}.registerField(row(r).typedClaim, "a_TypedClaim");
}

namespace {

// A row without a class and with nothing typed in its columns, as most of the eighteen are: the
// row rule leaves every column it works out at zero. A negative rate typed into it would make
// its claim a negative zero, so such a row takes the rule.
bool isEmptyRow(const StatementCcaAreaA::Row &x)
{
    return x.classNumber.value == 0.0 && x.uccStart.value == 0.0 && x.additions.value == 0.0
        && x.additionsDiep.value == 0.0 && x.dispositions.value == 0.0
        && x.dispositionsDiep.value == 0.0 && x.immediateExpensing.value == 0.0
        && x.additionsAiip.value == 0.0 && x.adjustmentAiip.value == 0.0
        && !x.claimOverride.IsChecked() && x.rate.value >= 0.0;
}

} // namespace

double StatementCcaAreaA::calculateRow(Row &x, bool heldBack)
{
    auto atMost = [](CFloatField &field, double bound) {
        if (field.value > bound)
            field.value = bound;
    };
    // What the rule below gives an empty row, without searching the class table for class 0.
    if (isEmptyRow(x)) {
        for (CFloatField *worked : {&x.uccAfter,
                 &x.uccDiep,
                 &x.remainingAdditions,
                 &x.uccAfterDiep,
                 &x.proceedsReducingAiip,
                 &x.halfYear,
                 &x.base,
                 &x.claim,
                 &x.uccEnd})
            worked->value = 0.0;
        x.typedClaim.value = notTyped;
        atMost(x.rate, 100.0);
        return 0.0;
    }
    atMost(x.additionsDiep, x.additions.value);
    atMost(x.dispositionsDiep, x.dispositions.value);
    x.uccAfter = x.additions.value + x.uccStart.value - x.dispositions.value;
    x.uccDiep = std::max(0.0, x.additionsDiep.value - x.dispositionsDiep.value);
    atMost(x.immediateExpensing, x.uccDiep.value);
    x.remainingAdditions = std::max(0.0,
        x.additions.value - x.additionsDiep.value + x.uccDiep.value - x.immediateExpensing.value);
    atMost(x.additionsAiip, x.remainingAdditions.value);
    x.uccAfterDiep = std::max(0.0, x.uccAfter.value - x.immediateExpensing.value);
    // Shown and saved; no other column reads it.
    x.proceedsReducingAiip
        = std::max(0.0, x.dispositions.value - x.remainingAdditions.value + x.additionsAiip.value);
    // Column 14 of a zero-emission vehicle class: its additions of column 11 less the proceeds
    // of column 13, times the class's relevant factor. Other classes keep the adjustment typed.
    if (const auto zeroEmission = CCCAClassTable::ZeroEmissionAdjustment(
            x.classNumber.value, x.additionsAiip.value, x.proceedsReducingAiip.value))
        x.adjustmentAiip = *zeroEmission;
    if (x.adjustmentAiip.value < 0.0)
        x.adjustmentAiip.value = 0.0;
    if (!x.claimOverride.IsChecked())
        x.forgetTypedClaim();
    else if (!x.claimTyped() && !heldBack)
        x.typedClaim = std::max(0.0, x.claim.value);
    CCCAClassTable::SetCCARate(x.classNumber.value, x.rateOverride.IsChecked(), x.rate.value);
    atMost(x.rate, 100.0);
    if (x.uccAfter.value < 0.0) {
        x.halfYear.value = 0.0;
        x.base.value = 0.0;
        x.claim.value = 0.0;
        x.uccEnd.value = 0.0;
        return -x.uccAfter.value;
    }
    x.halfYear = CCCAClassTable::HasHalfYearRule(x.classNumber.value) ? std::max(0.0,
                     0.5
                         * (x.remainingAdditions.value + x.dispositionsDiep.value
                             - x.additionsAiip.value - x.dispositions.value))
                                                                      : 0.0;
    x.base = x.uccAfterDiep.value + x.adjustmentAiip.value - x.halfYear.value;
    const double maximum = x.base.value * x.rate.value / 100.0 + x.immediateExpensing.value;
    // A tick over a claim the loss rule lowered starts from the maximum, not from what the rule
    // left.
    if (x.claimOverride.IsChecked() && !x.claimTyped())
        x.typedClaim = std::max(0.0, maximum);
    x.claim = x.claimOverride.IsChecked() ? std::min(x.typedClaim.value, maximum) : maximum;
    if (x.claim.value < 0.0)
        x.claim.value = 0.0;
    x.uccEnd = x.uccAfter.value - x.claim.value;
    return 0.0;
}

double StatementCcaAreaA::calculateCcaAreaA()
{
    double recapture = 0.0;
    double total = 0.0;
    for (int i = 0; i < kRows; ++i) {
        Row &x = m_rows[i];
        recapture += calculateRow(x, m_claimsHeldBack >> i & 1u);
        total += x.claim.value;
    }
    m_claimsHeldBack = 0;
    // The personal part is a part of the rows' claims: never more, and never below nothing.
    fld_cca_usehome.value = std::clamp(fld_cca_usehome.value, 0.0, total);
    fld_a_cca = total - fld_cca_usehome.value;
    fld_a_cca_forprint.value = fld_a_cca.value;
    return recapture;
}

double StatementCcaAreaA::holdBackClaim(int number, double amount)
{
    Row &x = row(number);
    const double taken = std::min(amount, x.claim.value);
    if (!(taken > 0.0))
        return 0.0;
    x.claim = x.claim.value - taken;
    x.uccEnd = x.uccAfter.value - x.claim.value;
    if (isPositiveAmount(taken))
        m_claimsHeldBack |= 1u << (number - 1);
    return taken;
}

void StatementCcaAreaA::totalClaims()
{
    double total = 0.0;
    for (const Row &x : m_rows)
        total += x.claim.value;
    fld_a_cca = total - fld_cca_usehome.value;
    fld_a_cca_forprint.value = fld_a_cca.value;
}

void StatementCcaAreaA::checkZeroEmissionAdditions(std::list<CString> &messages) const
{
    const int zeroEmissionColumn = 11;
    for (int r = 1; r <= kRows; ++r) {
        const Row &x = m_rows[r - 1];
        const CString note = CCCAClassTable::ZeroEmissionAdditionsNote(
            r, x.classNumber.value, x.additions.value, x.additionsAiip.value, zeroEmissionColumn);
        if (!note.IsEmpty())
            messages.push_back(note);
        const CString limit = CCCAClassTable::ZeroEmissionVehicleLimitNote(
            r, x.classNumber.value, x.additions.value);
        if (!limit.IsEmpty())
            messages.push_back(limit);
    }
}

void StatementCcaAreaA::closingBalances(double (&closing)[kRows]) const
{
    for (int i = 0; i < kRows; ++i)
        closing[i] = m_rows[i].uccEnd.value;
}

void StatementCcaAreaA::carryClosingBalances(const double (&closing)[kRows])
{
    for (int i = 0; i < kRows; ++i)
        m_rows[i].uccStart.value = closing[i];
}

bool StatementCcaAreaA::hasClassFromRow(int number) const
{
    for (int i = number - 1; i < kRows; ++i) {
        if (!m_rows[i].classNumber.IsZero())
            return true;
    }
    return false;
}

#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CString.h"

#include <array>
#include <cstdint>
#include <list>
#include <optional>

class CTaxData_Form;

// Area A of the capital cost allowance schedule, the same in all five income statements: eighteen
// class rows, the claim lines under them, and the one row rule they all use.
class StatementCcaAreaA
{
public:
    static constexpr int kRows = 18;
    // A row's typed claim without a figure of its own.
    static constexpr double notTyped = -1.0;

    // One row's cells in page column order, with the two override boxes. A row is stored as
    // "fld_<column>_<row>"; the file holds columns 1 to 10 of every row before the rest.
    struct Row
    {
        CFloatField classNumber {FieldOptions().attr(FieldAttr::Keep)}; // column 1
        CFloatField uccStart; // 2
        CFloatField additions; // 3
        CFloatField additionsDiep; // 4
        CFloatField dispositions; // 5
        CFloatField dispositionsDiep; // 6
        CFloatField uccAfter; // 7
        CFloatField uccDiep; // 8
        CFloatField immediateExpensing; // 9
        CFloatField remainingAdditions; // 10
        CFloatField additionsAiip; // 11
        CFloatField uccAfterDiep; // 12
        CFloatField proceedsReducingAiip; // 13
        CFloatField adjustmentAiip; // 14
        CFloatField halfYear; // 15
        CFloatField base; // 16
        CBoolField rateOverride;
        CPercentField rate {FieldOptions().noEntry()}; // 17
        CBoolField claimOverride;
        CFloatField claim; // 18: the claim used, as printed
        CFloatField uccEnd; // 19
        // The person's own claim while the tick stands, kept as typed whatever column 18 uses of
        // it. A record from before it was kept reads it as notTyped: the typed figure is then the
        // one column 18 holds.
        CFloatField typedClaim {
            FieldOptions().storedSince(FileVersion::V66082).defaultValue(notTyped)};
        // Whether typedClaim holds the person's figure rather than notTyped.
        bool claimTyped() const { return typedClaim.value >= 0.0; }
        // The typed figure, none while the row claims without one.
        std::optional<double> typedClaimFigure() const
        {
            return claimTyped() ? std::optional<double>(typedClaim.value) : std::nullopt;
        }
        void forgetTypedClaim() { typedClaim.value = notTyped; }

        // Columns 1 to 10 with their key columns, in stored order.
        template <class Visit>
        void firstColumns(Visit &&visit)
        {
            visit(classNumber, "a_1");
            visit(uccStart, "a_UCC1");
            visit(additions, "a_Add");
            visit(additionsDiep, "a_AddDiep");
            visit(dispositions, "a_Disp");
            visit(dispositionsDiep, "a_DispDiep");
            visit(uccAfter, "a_UCC2");
            visit(uccDiep, "a_UCCDiep");
            visit(immediateExpensing, "a_ImmExpDiep");
            visit(remainingAdditions, "a_AddAfterImmExpDiep");
        }
        // The other columns and the override boxes, in stored order.
        template <class Visit>
        void otherColumns(Visit &&visit)
        {
            visit(additionsAiip, "a_AdditionAIIP");
            visit(uccAfterDiep, "a_UCCAfterDiep");
            visit(proceedsReducingAiip, "a_DispReduceAIIP");
            visit(adjustmentAiip, "a_AdjAIIP");
            visit(halfYear, "a_AdjHalfY");
            visit(base, "a_BaseAmt");
            visit(rateOverride, "ws_rate_overwrite");
            // Column 17, the rate of the class.
            visit(rate, "a_Rate", TypedHold::percentage());
            visit(claimOverride, "ws_claim_overwrite");
            visit(claim, "a_Claim");
            visit(uccEnd, "a_End");
        }
    };

    StatementCcaAreaA() = default;
    StatementCcaAreaA(const StatementCcaAreaA &) = delete;
    StatementCcaAreaA &operator=(const StatementCcaAreaA &) = delete;

    // Registers the block, with its former keys, where the statement stores it.
    void registerCcaAreaA(CTaxData_Form &form);
    // The rows' typed claims, "fld_a_TypedClaim_<row>", after every field of the statement's
    // earlier editions, so that each of those keeps its place.
    void registerTypedClaims(CTaxData_Form &form);

    // Rows 1 to 18, then the total claim less the personal part into fld_a_cca. Returns the
    // recapture: the sum of the negative closing balances of column 7, as a positive amount.
    double calculateCcaAreaA();
    // The row rule alone; returns the row's recapture (0 unless column 7 is negative). The claim
    // is the lesser of the typed claim, under the tick, and the row's maximum. heldBack: the loss
    // rule lowered the row's claim the last time, so column 18 holds no typed figure.
    static double calculateRow(Row &row, bool heldBack = false);
    // Lowers the claim of row 1 to 18 by up to the amount, its closing UCC keeping what the claim
    // gives up: for a rental, whose CCA may not create or increase a loss. Returns what it took.
    // The typed claim stays: the next calculation starts from it again.
    double holdBackClaim(int number, double amount);
    // The total claim less the personal part, after the rows' claims changed.
    void totalClaims();
    // Whether the last calculation's loss rule held the claim of row 1 to 18 below what the row
    // would claim.
    bool claimHeldBack(int number) const
    {
        return number >= 1 && number <= kRows && ((m_claimsHeldBack >> (number - 1)) & 1u);
    }

    // A note for each zero-emission vehicle row whose additions have nothing in column 11, and for
    // each class 54 row whose additions pass one vehicle's capital cost limit.
    void checkZeroEmissionAdditions(std::list<CString> &messages) const;

    // 1 to 18.
    Row &row(int number) { return m_rows[number - 1]; }
    const Row &row(int number) const { return m_rows[number - 1]; }
    // The year-end balances carried into next year's opening balances.
    void carryClosingBalances(const double (&closing)[kRows]);
    void closingBalances(double (&closing)[kRows]) const;
    // Whether any row from the given one on holds a class.
    bool hasClassFromRow(int number) const;

    CIntField fld_extra_cca {FieldOptions().defaultValue(-1)};
    CIntField fld_extra_cca_count {FieldOptions().defaultValue(-1)};
    CFloatField fld_cca_usehome {};
    CFloatField fld_a_cca {};
    CFloatField fld_a_cca_forprint {};

protected:
    // Bit n - 1 for row n; set by holdBackClaim, cleared by every calculation of the rows, never
    // stored.
    std::uint32_t m_claimsHeldBack = 0;

private:
    std::array<Row, kRows> m_rows;
};

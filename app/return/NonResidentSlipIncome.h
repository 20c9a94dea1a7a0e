#pragma once

#include "MathUtils.h"
#include "NR4IncomeCodes.h"
#include "ReturnKind.h"
#include "SlipBoxOffTheReturn.h"

#include <QString>

#include <array>
#include <vector>

class CFloatField;
class CStringField;
class CTaxData_Form;
class SlipOffTheReturn;

// What a return taxed on income earned in Canada only (a true non-resident's, with or without
// the section 217 election) reports of the slips of Canadian payers, worked from the boxes each
// slip names as kept off (SlipOffTheReturn). A slip that names none, and every slip on another
// kind of return, is reported whole.
class NonResidentSlipIncome
{
public:
    // What the return leaves off of one slip's income, as the payer paid it (dividends without
    // their gross-up, taxable capital gains as a resident's half).
    struct LeftOff
    {
        double canadian = 0.0;
        double foreign = 0.0;
        // The slip's tax deducted that goes with the income left off, not claimed on line 43700,
        // and the rest of it, claimed with the income the return reports.
        double withheld = 0.0;
        double withheldClaimed = 0.0;
        // Some of the Canadian income is section 217 income: an election would report it.
        bool electionCovers = false;
        bool any() const
        {
            return isNonZeroAmount(canadian) || isNonZeroAmount(foreign)
                || isNonZeroAmount(withheld);
        }
    };

    // A Canadian benefit of a section 217 return's slip: reported, and on Schedule C's row of
    // its kind with the tax deducted from it.
    struct Benefit
    {
        NR4IncomeCodes::ScheduleCRow row;
        double gross;
        double withheld;
        // The slip's kind and box as Schedule C names it ("T4A box 016").
        QString from;
    };

    // One slip: what the return leaves off and the benefits it reports.
    struct OfSlip
    {
        LeftOff leftOff;
        std::vector<Benefit> benefits;
        // Every income box of the slip stays off (T5, T3, and a true non-resident's pension,
        // benefit and plan slips): none of its boxes reaches the totals.
        bool wholeSlip = false;
        // The slip's boxes the totals leave out, and its boxes of tax deducted with the share of
        // them the return claims, where it takes boxes apart.
        std::vector<const CFloatField *> boxesLeftOut;
        std::array<const CFloatField *, 2> taxDeducted {};
        double taxClaimedShare = 1.0;
        // The slip, to be told what the return leaves off, and the payer it names; null for a
        // slip the return reports whole.
        const SlipOffTheReturn *told = nullptr;
        const CStringField *payer = nullptr;
        // The slip is told this pass: something of it is left off or reported on Schedule C, it
        // holds what a pass before told it, or its kind is told at every pass.
        bool toBeTold = false;

        // The totals read some of the slip's boxes apart from what they hold.
        bool takesBoxesApart() const { return !boxesLeftOut.empty() || taxClaimedShare != 1.0; }
        // A box as the return takes it: nothing of a box left out, the claimed share of the tax
        // deducted.
        double taken(const CFloatField &box) const;
        // The return leaves the box off its lines.
        bool leavesOut(const CFloatField &box) const;
    };

    // The one death benefit exemption of a return's slips, which those taken apart draw on in
    // their order: what is left of it, and what the income a section 217 election reports took,
    // which stays in the return's totals.
    struct DeathBenefitExemption
    {
        double left = SlipBoxOffTheReturn::deathBenefitExemption;
        double reported = 0.0;
        // What the totals take: all but what the income left off took.
        double ofTheTotals() const { return left + reported; }
    };

    // Into slip's part: nothing for a kind of return that reports its slips whole, or a slip
    // that names no box kept off. The slip's derived amounts (Calculate02) must be up to date.
    // The part's lists keep their room from one slip to the next.
    static void of(
        const CTaxData_Form &slip, ReturnKind kind, OfSlip &part, DeathBenefitExemption &exemption);
    // The return leaves every income box of the slip off, as its kind's rows say, with nothing to
    // work out slip by slip.
    static bool leftOffWhole(const CTaxData_Form &slip, ReturnKind kind);
};

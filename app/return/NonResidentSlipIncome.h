#pragma once

#include "EnumTypes.h"
#include "NR4IncomeCodes.h"
#include "ReturnKind.h"

#include <QString>

#include <vector>

class CFloatField;
class CStringField;
class CTaxData_Form;
class IncomeOffTheReturn;
class TaxData_Slip_T4A;

// What a true non-resident's return, and a section 217 return, reports of the slips of Canadian
// payers. Section 115(1) taxes a non-resident on employment in Canada, businesses carried on in
// Canada and dispositions of taxable Canadian property. The Canadian income a payer withholds
// non-resident tax on (Part XIII), or that is exempt from it, comes onto a return only by the
// section 217 election, and only for the Canadian benefits it covers; foreign income stands on
// Schedule A alone. Every other kind of return reports the slips whole.
class NonResidentSlipIncome
{
public:
    // The kinds of return that leave such income off their lines.
    static bool leavesIncomeOff(ReturnKind kind)
    {
        return kind == ReturnKind::NonResident || kind == ReturnKind::Section217;
    }

    // The kinds of slip whose income such a return may leave off; it reports others whole.
    static bool mayLeaveOff(ENUMTYPE_SLIP slipId)
    {
        switch (slipId) {
        case Slip::T5:
        case Slip::T3:
        case Slip::T4A:
        case Slip::T4AP:
        case Slip::T4AOAS:
        case Slip::T4RSP:
        case Slip::T4RIF:
        case Slip::T4E:
        case Slip::T5013:
        case Slip::T4PS:
            return true;
        default:
            return false;
        }
    }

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
        bool any() const;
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
        // The boxes of a T4A the totals leave out; empty for other slips.
        std::vector<const CFloatField *> boxesLeftOut;
        // The share of the slip's tax deducted the return claims (T4A box 022).
        double taxClaimedShare = 1.0;
        // The slip, to be told what the return leaves off, and the payer it names; null for a
        // kind of slip the return reports whole.
        IncomeOffTheReturn *told = nullptr;
        const CStringField *payer = nullptr;
    };

    // Nothing for a kind of return that reports its slips whole, or a slip of a kind that
    // carries no such income. The slip's derived amounts (Calculate02) must be up to date.
    static OfSlip of(ENUMTYPE_SLIP slipId, const CTaxData_Form &slip, ReturnKind kind);

    // The T4A boxes of Part XIII income, in the slip's order: pensions and superannuation (016,
    // 018, 125, 133), annuities (024), patronage allocations (030), RESP payments (040, 042),
    // death benefits (106), revoked DPSP (123), RDSP (131), supplementary unemployment benefit
    // plan (152) and PRPP (194) payments; the Schedule C row of each that section 217 covers.
    struct T4ABox
    {
        CFloatField TaxData_Slip_T4A::*box;
        const char *number;
        NR4IncomeCodes::ScheduleCRow row;
        bool section217;
    };
    static const std::vector<T4ABox> &t4aPartXIIIBoxes();
};

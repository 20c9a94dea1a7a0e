#include "NonResidentSlipIncome.h"

#include "CFloatField.h"
#include "CSlipData_T4AOAS.h"
#include "IncomeOffTheReturn.h"
#include "MathUtils.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Row = NR4IncomeCodes::ScheduleCRow;
using OfSlip = NonResidentSlipIncome::OfSlip;

// Death benefits are income above the first 10,000.
constexpr double deathBenefitExemption = 10000.0;

double sum(std::initializer_list<const CFloatField *> boxes)
{
    double total = 0.0;
    for (const CFloatField *box : boxes)
        total += box->value;
    return total;
}

double positive(double amount)
{
    return std::max(0.0, amount);
}

// A slip all of whose income is Canadian income taxed at source: off a true non-resident's
// return with its tax deducted, or on a section 217 return as the benefit of its row.
OfSlip benefitSlip(ReturnKind kind, Row row, const char *from, double income, double withheld)
{
    OfSlip result;
    if (kind == ReturnKind::Section217) {
        if (isNonZeroAmount(income) || isNonZeroAmount(withheld))
            result.benefits.push_back({row, income, withheld, QString::fromLatin1(from)});
        return result;
    }
    result.wholeSlip = true;
    result.leftOff.canadian = income;
    result.leftOff.withheld = withheld;
    result.leftOff.electionCovers = true;
    return result;
}

// Interest, dividends as paid, royalties, half the capital gains dividends and accrued annuity
// income are Canadian; box 15 is foreign. The boxes hold the person's claimed share.
OfSlip t5(const TaxData_Slip_T5 &slip)
{
    OfSlip result;
    result.wholeSlip = true;
    result.leftOff.canadian = sum({&slip.box_10_percent,
                                  &slip.box_24_percent,
                                  &slip.box_13_percent,
                                  &slip.box_14_percent,
                                  &slip.box_17_percent,
                                  &slip.box_19_percent})
        + 0.5 * slip.box_18_percent.value;
    result.leftOff.foreign = slip.box_15_percent.value;
    return result;
}

// Trust income: half the capital gains, the lump-sum pension, the dividends as paid, the other
// income and the death benefits above their exemption are Canadian; boxes 24 and 25 foreign.
OfSlip t3(const TaxData_Slip_T3 &slip)
{
    OfSlip result;
    result.wholeSlip = true;
    result.leftOff.canadian = 0.5 * slip.box_21_percent.value
        + sum({&slip.box_22_percent,
            &slip.box_23_percent,
            &slip.box_49_percent,
            &slip.box_26_percent})
        + positive(slip.box_35_percent.value - deathBenefitExemption);
    result.leftOff.foreign = slip.box_24_percent.value + slip.box_25_percent.value;
    return result;
}

// The T4A's income boxes that are not Part XIII income: fees, commissions, employment-related
// and government benefits, scholarships, research grants.
double t4aOtherIncome(const TaxData_Slip_T4A &slip)
{
    double income = sum({&slip.box_20,
        &slip.box_48,
        &slip.box_104,
        &slip.box_105,
        &slip.box_107,
        &slip.box_109,
        &slip.box_117,
        &slip.box_118,
        &slip.box_119,
        &slip.box_127,
        &slip.box_129,
        &slip.box_130,
        &slip.box_132,
        &slip.box_134,
        &slip.box_136,
        &slip.box_150,
        &slip.box_154,
        &slip.box_156,
        &slip.box_197,
        &slip.box_198,
        &slip.box_199,
        &slip.box_200,
        &slip.box_202,
        &slip.box_203,
        &slip.box_204,
        &slip.box_205,
        &slip.box_211});
    if (!slip.box_28_included.IsChecked())
        income += slip.box_28.value;
    return income;
}

// The income of a Part XIII box as the return would count it.
double t4aBoxIncome(const TaxData_Slip_T4A &slip, const CFloatField &box)
{
    if (&box == &slip.box_106)
        return positive(box.value - deathBenefitExemption);
    if (&box == &slip.box_30 && slip.box_30_NotIncome.IsChecked())
        return 0.0;
    return box.value;
}

// Each Part XIII box off a true non-resident's return; on a section 217 return the boxes the
// election covers stay and fill their Schedule C rows. The tax deducted (box 022) goes with
// each part of the income in proportion.
OfSlip t4a(const TaxData_Slip_T4A &slip, ReturnKind kind)
{
    OfSlip result;
    double off = 0.0;
    double benefits = 0.0;
    for (const NonResidentSlipIncome::T4ABox &row : NonResidentSlipIncome::t4aPartXIIIBoxes()) {
        const CFloatField &box = slip.*row.box;
        if (!isNonZeroAmount(box.value))
            continue;
        const double income = t4aBoxIncome(slip, box);
        if (kind == ReturnKind::Section217 && row.section217) {
            benefits += income;
            result.benefits.push_back({row.row,
                income,
                0.0,
                QStringLiteral("T4A box %1").arg(QLatin1String(row.number))});
            continue;
        }
        result.boxesLeftOut.push_back(&box);
        off += income;
        result.leftOff.electionCovers = result.leftOff.electionCovers || row.section217;
    }
    const double total = off + benefits + t4aOtherIncome(slip);
    const double deducted = slip.box_22.value;
    result.leftOff.canadian = off;
    if (isPositiveAmount(total)) {
        result.taxClaimedShare = 1.0 - off / total;
        for (NonResidentSlipIncome::Benefit &benefit : result.benefits)
            benefit.withheld = deducted * benefit.gross / total;
    } else if (!result.boxesLeftOut.empty()) {
        result.taxClaimedShare = 0.0;
    }
    result.leftOff.withheld = deducted * (1.0 - result.taxClaimedShare);
    result.leftOff.withheldClaimed = deducted * result.taxClaimedShare;
    if (!result.leftOff.any())
        result.leftOff = {};
    return result;
}

// The partnership's foreign non-business income: box 135, and box 146 of a slip from abroad.
// Its foreign business income (box 119) is capped at what the return reports, later.
OfSlip t5013(const TaxData_Slip_T5013 &slip)
{
    OfSlip result;
    const double share = slip.box_percent.value / 100.0;
    // A box left out holds an amount: most slips leave nothing out, and make no list.
    for (const CFloatField *box : {&slip.box_55, &slip.box_146}) {
        if (box == &slip.box_146 && !slip.box_m_isForeignSlip.IsChecked())
            continue;
        if (isNonZeroAmount(box->value)) {
            result.boxesLeftOut.push_back(box);
            result.leftOff.foreign += box->value * share;
        }
    }
    return result;
}

// The foreign non-business income and half the foreign capital gains of a profit sharing plan;
// the plan's Canadian amounts are employment income.
OfSlip t4ps(const TaxData_Slip_T4PS &slip)
{
    OfSlip result;
    result.leftOff.foreign = slip.box_37.value + 0.5 * slip.box_38.value;
    return result;
}

template <class Slip>
const Slip *as(const CTaxData_Form &slip)
{
    return recordCast<const Slip>(&slip);
}

// The slip's part with the slip to tell of it: its facts are the calculation's, never stored.
template <class Slip>
OfSlip told(OfSlip result, const Slip &slip, const CStringField &payer)
{
    result.told = const_cast<Slip *>(&slip);
    result.payer = &payer;
    return result;
}

} // namespace

bool NonResidentSlipIncome::LeftOff::any() const
{
    return isNonZeroAmount(canadian) || isNonZeroAmount(foreign) || isNonZeroAmount(withheld);
}

const std::vector<NonResidentSlipIncome::T4ABox> &NonResidentSlipIncome::t4aPartXIIIBoxes()
{
    using T4A = TaxData_Slip_T4A;
    static const std::vector<T4ABox> boxes = {
        {&T4A::box_16, "016", Row::OtherPensions, true},
        {&T4A::box_18, "018", Row::OtherPensions, true},
        {&T4A::box_24, "024", Row::OtherPensions, true},
        // Paragraph 212(1)(g), which the election does not cover.
        {&T4A::box_30, "030", Row::None, false},
        // Paragraph 212(1)(r).
        {&T4A::box_40, "040", Row::None, false},
        {&T4A::box_42, "042", Row::None, false},
        {&T4A::box_106, "106", Row::DeathBenefits, true},
        {&T4A::box_123, "123", Row::DpspPayments, true},
        {&T4A::box_125, "125", Row::OtherPensions, true},
        // Paragraph 212(1)(r.1).
        {&T4A::box_131, "131", Row::None, false},
        {&T4A::box_133, "133", Row::OtherPensions, true},
        {&T4A::box_152, "152", Row::SupplementaryUnemployment, true},
        {&T4A::box_194, "194", Row::PrppPayments, true},
    };
    return boxes;
}

NonResidentSlipIncome::OfSlip NonResidentSlipIncome::of(
    ENUMTYPE_SLIP slipId, const CTaxData_Form &slip, ReturnKind kind)
{
    if (!leavesIncomeOff(kind))
        return {};
    switch (slipId) {
    case Slip::T5:
        if (const auto *t = as<TaxData_Slip_T5>(slip))
            return told(t5(*t), *t, t->box_name);
        break;
    case Slip::T3:
        if (const auto *t = as<TaxData_Slip_T3>(slip))
            return told(t3(*t), *t, t->box_name);
        break;
    case Slip::T4A:
        if (const auto *t = as<TaxData_Slip_T4A>(slip))
            return told(t4a(*t, kind), *t, t->box_title);
        break;
    case Slip::T4AP:
        if (const auto *t = as<TaxData_Slip_T4AP>(slip))
            return told(
                benefitSlip(kind, Row::CppQppBenefits, "T4A(P)", t->box_20.value, t->box_22.value),
                *t,
                t->box_title);
        break;
    case Slip::T4AOAS:
        // A section 217 return's old age security row takes the slips' box 18 by itself.
        if (const auto *t = as<CSlipData_T4AOAS>(slip)) {
            if (kind == ReturnKind::Section217)
                return told(OfSlip {}, *t, t->box_title);
            return told(benefitSlip(kind,
                            Row::OldAgeSecurity,
                            "T4A(OAS)",
                            t->box_18.value,
                            t->box_22.value + t->box_23.value),
                *t,
                t->box_title);
        }
        break;
    case Slip::T4RSP:
        if (const auto *t = as<TaxData_Slip_T4RSP>(slip))
            return told(
                benefitSlip(kind,
                    Row::RrspPayments,
                    "T4RSP",
                    sum({&t->box_16, &t->box_18, &t->box_20, &t->box_22, &t->box_26, &t->box_34})
                        + positive(t->box_28.value),
                    t->box_30.value),
                *t,
                t->box_title);
        break;
    case Slip::T4RIF:
        if (const auto *t = as<TaxData_Slip_T4RIF>(slip))
            return told(benefitSlip(kind,
                            Row::RrifPayments,
                            "T4RIF",
                            sum({&t->box_16, &t->box_18, &t->box_20}) + positive(t->box_22.value),
                            t->box_28.value),
                *t,
                t->box_title);
        break;
    case Slip::T4E:
        if (const auto *t = as<TaxData_Slip_T4E>(slip))
            return told(benefitSlip(kind,
                            Row::EmploymentInsurance,
                            "T4E",
                            positive(t->box_14.value - t->box_18.value),
                            t->box_22.value + t->box_24.value),
                *t,
                t->box_title);
        break;
    case Slip::T5013:
        if (const auto *t = as<TaxData_Slip_T5013>(slip))
            return told(t5013(*t), *t, t->box_name);
        break;
    case Slip::T4PS:
        if (const auto *t = as<TaxData_Slip_T4PS>(slip))
            return told(t4ps(*t), *t, t->box_name);
        break;
    default:
        break;
    }
    return {};
}

#include "TaxData_Slip_T3.h"

#include "CapitalGainWords.h"
#include "MathUtils.h"
#include "SlipBoxShares.h"
#include "SlipCurrency.h"
#include "SlipForeignBox.h"
#include "TaxForm_Slip_T3_tab1.h"

#include <iterator>

namespace {

// Each box with its claimed share.
using BoxShare = SlipBoxShare<TaxData_Slip_T3>;

constexpr BoxShare kShares[] = {
    {&TaxData_Slip_T3::box_21, &TaxData_Slip_T3::box_21_percent},
    {&TaxData_Slip_T3::box_22, &TaxData_Slip_T3::box_22_percent},
    {&TaxData_Slip_T3::box_23, &TaxData_Slip_T3::box_23_percent},
    {&TaxData_Slip_T3::box_24, &TaxData_Slip_T3::box_24_percent},
    {&TaxData_Slip_T3::box_25, &TaxData_Slip_T3::box_25_percent},
    {&TaxData_Slip_T3::box_26, &TaxData_Slip_T3::box_26_percent},
    {&TaxData_Slip_T3::box_30, &TaxData_Slip_T3::box_30_percent},
    {&TaxData_Slip_T3::box_31, &TaxData_Slip_T3::box_31_percent},
    {&TaxData_Slip_T3::box_32, &TaxData_Slip_T3::box_32_percent},
    {&TaxData_Slip_T3::box_33, &TaxData_Slip_T3::box_33_percent},
    {&TaxData_Slip_T3::box_34, &TaxData_Slip_T3::box_34_percent},
    {&TaxData_Slip_T3::box_35, &TaxData_Slip_T3::box_35_percent},
    {&TaxData_Slip_T3::box_37, &TaxData_Slip_T3::box_37_percent},
    {&TaxData_Slip_T3::box_38, &TaxData_Slip_T3::box_38_percent},
    {&TaxData_Slip_T3::box_39, &TaxData_Slip_T3::box_39_percent},
    {&TaxData_Slip_T3::box_49, &TaxData_Slip_T3::box_49_percent},
    {&TaxData_Slip_T3::box_50, &TaxData_Slip_T3::box_50_percent},
    {&TaxData_Slip_T3::box_51, &TaxData_Slip_T3::box_51_percent},
};

} // namespace

TaxData_Slip_T3::TaxData_Slip_T3()
    : CSharableTaxData_Form(Slip::T3)
{
    setObjectKind(KindSlip);
    box_curcy_rate.setNDecimalsToSave(4);
}

TaxData_Slip_T3::~TaxData_Slip_T3() = default;

int TaxData_Slip_T3::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T3_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T3::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
}

void TaxData_Slip_T3::ChangeToNewYearData(bool keepAll)
{
    const double rateBefore = box_curcy_rate.value;
    CSharableTaxData_Form::ChangeToNewYearData(keepAll);
    carrySlipCurrencyRateIntoNewYear(box_curcy_name, box_curcy_rate, rateBefore);
}

void TaxData_Slip_T3::SyncSharedData(CTaxData_Form *edited)
{
    auto *other = dynamic_cast<TaxData_Slip_T3 *>(edited);
    if (!other || other == this)
        return;
    const double ownPercent = box_percent.value;
    CTaxData_Form::operator=(*other);
    // The copies share the slip; each claims its part unless this copy is told to keep its own.
    if (fld_bOverwritePercentIfShared.IsChecked() || box_bOverwritePercentIfShared.IsChecked())
        box_percent = ownPercent;
    else
        box_percent = 100.0 - other->box_percent.value;
}

bool TaxData_Slip_T3::IsShared()
{
    return box_percent.value < 100.0 && amountExceeds(100.0, box_percent.value);
}

int TaxData_Slip_T3::Calculate02()
{
    box_percent.value = heldInRange(box_percent);
    normaliseSlipCurrencyRate(box_curcy_name, box_curcy_rate);
    const double factor = box_curcy_rate.value * box_percent.value / 100.0;
    SlipBoxShares::claim<kShares>(*this, factor);
    return 0;
}

int TaxData_Slip_T3::Validate(unsigned char, std::list<CString> &messages)
{
    if (box_49.IsZero() == box_50.IsZero())
        return 0;
    messages.push_back("box 49 and 50 should both have an amount at the same time.");
    return 1;
}

QString TaxData_Slip_T3::storedValueRefused() const
{
    return slipCurrencyRateRefusal(*this, box_name, box_curcy_name, box_curcy_rate);
}

namespace {

using T3 = TaxData_Slip_T3;

using Box = SlipForeignBox;
using Place = SlipBoxPlace;

// The page's words for the actual amounts of dividends and for their credits.
constexpr char kDividendsReported[]
    = "The amounts you have to report as income are the amounts shown in boxes 32 and 50.";
constexpr char kDividendCredit[]
    = "The federal dividend tax credit to which you are entitled is the total of boxes 39 and 51.";

// The 2023 T3's back, the return reading the person's claimed share of each box: the actual
// amounts of dividends and their credits the return works from the taxable amounts; box 30's gain
// and box 31's pension and box 35's death benefits are parts of boxes 21 and 26 (box 26 is
// taken as never less than box 35), and box 37's loss lowers box 21's gain, so that alone it
// leaves line 12700 at nothing.
constexpr Place kPlaces[] = {
    Place::toLine("21", &T3::box_21, 12700)
        .half()
        .through("Schedule 3")
        .claimedIn(&T3::box_21_percent)
        .is(SlipIncome::CapitalGainDistributed)
        .says(Place::Source::LinePage,
            "Subtract any amount in box 30 from the amount in box 21. Include the difference on "
            "line 17600 of Schedule 3."),
    Place::toLine("22", &T3::box_22, 13000)
        .claimedIn(&T3::box_22_percent)
        .is(SlipIncome::TrustIncome)
        .says(Place::Source::SlipBack, "Include this amount on line 13000 of your return."),
    Place::information("23", &T3::box_23)
        .claimedIn(&T3::box_23_percent)
        .is(SlipIncome::TrustIncome)
        .says(Place::Source::SlipBack, kDividendsReported),
    Place::toLines("24", &T3::box_24, 13499, 13500)
        .earningsForCpp()
        .claimedIn(&T3::box_24_percent)
        .foreignIncome(33,
            T2209Line::NetForeignBusinessIncome,
            T2209Line::BusinessTaxPaid,
            Box::IncomeCounts::Always,
            Box::Counted::AsGiven,
            Box::TaxBox::Own,
            &T3::box_33_percent)
        .is(SlipIncome::BusinessAbroad)
        .says(Place::Source::SlipBack,
            "Include this amount on line 13500 of your return and on Form T2209, Federal Foreign "
            "Tax Credits."),
    // Box 25's income counts on the T2209 only with the tax of box 34.
    Place::toLine("25", &T3::box_25, 12100)
        .through("Schedule 4")
        .claimedIn(&T3::box_25_percent)
        .foreignIncome(34,
            T2209Line::NetForeignNonBusinessIncome,
            T2209Line::NonBusinessTaxPaid,
            Box::IncomeCounts::OnlyWithTax,
            Box::Counted::AsGiven,
            Box::TaxBox::Own,
            &T3::box_34_percent)
        .is(SlipIncome::Foreign)
        .says(Place::Source::SlipBack, "Include this amount on line 12100 of your return [...]."),
    // Box 26 less box 31 (and the exempt death benefits of box 35) on line 13000. The slip posts
    // it: a tick sends it to the person's T2125 instead, and box 35 takes what the T4As left of
    // the one death benefit exemption.
    Place::toLine("26", &T3::box_26, 13000)
        .lessThePartsOfIt()
        .byTheSlipsOwnRule()
        .claimedIn(&T3::box_26_percent)
        .is(SlipIncome::TrustIncome)
        .keptOffLessExempt(&T3::box_35_percent)
        .says(Place::Source::SlipBack,
            "Subtract any amount in box 31 from the amount in box 26. Include the difference on "
            "line 13000 of your return."),
    Place::information("30", &T3::box_30)
        .through("T657")
        .inBox("21")
        .claimedIn(&T3::box_30_percent)
        .is(SlipIncome::CapitalGainDistributed)
        .keptOffCounted(SlipBoxOffTheReturn::Counts::InAnotherRow)
        .says(Place::Source::SlipBack, "Subtract any amount in box 30 from the amount in box 21."),
    // Counted within box 26, a trust's income paid to a non-resident (212(1)(c)).
    Place::toLine("31", &T3::box_31, 11500)
        .inBox("26")
        .claimedIn(&T3::box_31_percent)
        .is(SlipIncome::TrustIncome)
        .keptOffCounted(SlipBoxOffTheReturn::Counts::InAnotherRow),
    Place::toLines("32", &T3::box_32, 12000, 12010)
        .through("Schedule 4")
        .claimedIn(&T3::box_32_percent)
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::SlipBack,
            "Include the total of these amounts on line 12000 of your return. Also, include the "
            "amount shown in box 32 on line 12010 of your return."),
    Place::information("33", &T3::box_33)
        .through("T2209")
        .claimedIn(&T3::box_33_percent)
        .is(SlipIncome::Credit),
    Place::information("34", &T3::box_34)
        .through("T2209")
        .claimedIn(&T3::box_34_percent)
        .is(SlipIncome::Credit),
    Place::toLine("35", &T3::box_35, 13000)
        .aboveDeathBenefitExemption()
        .inBox("26")
        .claimedIn(&T3::box_35_percent)
        .is(SlipIncome::TrustIncome)
        .says(Place::Source::LinePage,
            "Report on line 13000 the total of the amounts shown in box 106 of your T4A slips and "
            "box 26 of your T3 slips less any exemption to a maximum of $10,000."),
    // A fund's capital loss, which lowers the gains of box 21 on line 17600 (Chart 1 of line
    // 12700's pages: "T3 Box 37, Insurance segregated fund capital losses Line 17600"); of the
    // same kind as those gains, it stays off a return that keeps them off.
    Place::toLine("37", &T3::box_37, 12700)
        .half()
        .asALoss()
        .through("Schedule 3")
        .claimedIn(&T3::box_37_percent)
        .is(SlipIncome::CapitalGainDistributed)
        .says(Place::Source::LinePage, CapitalGainWords::onSchedule3),
    Place::toLine("38", &T3::box_38, 45600)
        .claimedIn(&T3::box_38_percent)
        .is(SlipIncome::Credit)
        .says(Place::Source::LinePage,
            "Enter on line 45600 of your return the total of amounts shown in box 38 of all your "
            "T3 slips and box 209 of your T5013 slips."),
    // The page sends the credit on to line 40425, which the return works from the taxable
    // dividends of boxes 32 and 50.
    Place::information("39", &T3::box_39)
        .claimedIn(&T3::box_39_percent)
        .is(SlipIncome::Credit)
        .says(Place::Source::SlipBack, kDividendCredit),
    Place::information("49", &T3::box_49)
        .claimedIn(&T3::box_49_percent)
        .is(SlipIncome::TrustIncome)
        .says(Place::Source::SlipBack, kDividendsReported),
    Place::toLine("50", &T3::box_50, 12000)
        .through("Schedule 4")
        .claimedIn(&T3::box_50_percent)
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::SlipBack,
            "The amounts you have to report as income are the amounts shown in boxes 32 and 50. "
            "Include the total of these amounts on line 12000 of your return."),
    Place::information("51", &T3::box_51)
        .claimedIn(&T3::box_51_percent)
        .is(SlipIncome::Credit)
        .says(Place::Source::SlipBack, kDividendCredit),
};

// Trust income: half the capital gains, the lump-sum pension, the dividends as paid, the other
// income and the death benefits above their exemption are Canadian income no section 217
// election covers; boxes 24 and 25 are foreign. The death benefits of box 35 are part of box 26,
// which counts without them. The boxes hold the person's claimed share.
constexpr auto kOffTheReturn = SlipBoxPlaces::keptOffWhole<kPlaces>();

} // namespace

const SlipBoxesOffTheReturn &TaxData_Slip_T3::boxesOffTheReturn() const
{
    static const SlipBoxesOffTheReturn rows = SlipBoxesOffTheReturn::of<kOffTheReturn>(
        SlipBoxesOffTheReturn::Kept::WholeSlip, &T3::box_name);
    return rows;
}

SlipBoxPlaces TaxData_Slip_T3::boxPlaces() const
{
    return SlipBoxPlaces::of<kPlaces>();
}

#include "TaxData_Slip_T4PS.h"
#include "CapitalGainWords.h"
#include "DividendWords.h"

#include "SlipForeignBox.h"
#include "TaxForm_Slip_T4PS_tab1.h"

#include <iterator>

TaxData_Slip_T4PS::TaxData_Slip_T4PS()
    : CTaxData_Form(Slip::T4PS)
{
    setObjectKind(KindSlip);
}

TaxData_Slip_T4PS::~TaxData_Slip_T4PS() = default;

int TaxData_Slip_T4PS::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4PS_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4PS::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
}

namespace {

using T4PS = TaxData_Slip_T4PS;

using Box = SlipForeignBox;
using Place = SlipBoxPlace;

// The 2023 T4PS's back: boxes 24 to 26 are dividends other than eligible dividends, 30 to 32
// eligible ones, the return working the credits from the taxable amounts; the foreign amounts of
// boxes 37 and 38 are part of boxes 35 and 34, and reach the T2209 alone; where a return keeps
// them off, they come off their boxes' lines. The plan's allocations keep their kind (section
// 144): its dividends and capital gains are the employee's own, employment income the rest.
constexpr Place kPlaces[] = {
    Place::information("24", &T4PS::box_24).is(SlipIncome::Dividend),
    Place::toLines("25", &T4PS::box_25, 12000, 12010)
        .through("Schedule 4")
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::LinePage,
            "Enter on line 12000 of your return the total of the amounts shown on the following "
            "slips: [...] boxes 25 and 31 of all T4PS slips [...] Enter on line 12010 of your "
            "return the total of the amounts shown on the following slips: [...] box 25 of all "
            "T4PS slips"),
    Place::information("26", &T4PS::box_26)
        .is(SlipIncome::Credit)
        .creditWorkedOn(40425)
        .says(Place::Source::LinePage, DividendWords::dividendTaxCredit),
    Place::information("30", &T4PS::box_30).is(SlipIncome::Dividend),
    Place::toLine("31", &T4PS::box_31, 12000)
        .through("Schedule 4")
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::LinePage,
            "Enter on line 12000 of your return the total of the amounts shown on the following "
            "slips: [...] boxes 25 and 31 of all T4PS slips"),
    Place::information("32", &T4PS::box_32)
        .is(SlipIncome::Credit)
        .creditWorkedOn(40425)
        .says(Place::Source::LinePage, DividendWords::dividendTaxCredit),
    // Its foreign part, box 38, counts on its own row.
    Place::toLine("34", &T4PS::box_34, 12700)
        .half()
        .through("Schedule 3")
        .is(SlipIncome::CapitalGainDistributed)
        .keptOffLessExempt(&T4PS::box_38)
        .says(Place::Source::LinePage, CapitalGainWords::onSchedule3),
    // A return that keeps its foreign part, box 37, off takes that part off it too.
    Place::toLine("35", &T4PS::box_35, 10400)
        .byTheSlipsOwnRule()
        .is(SlipIncome::Employment)
        .says(Place::Source::LinePage,
            "Report on line 10400 of your return the amount from box 35 of your T4PS slips."),
    // Forfeited amounts the person was taxed on in earlier years.
    Place::toLine("36", &T4PS::box_36, 22900).is(SlipIncome::Deduction),
    // Box 39 is the tax of both foreign incomes, counted once, on the first row.
    Place::information("37", &T4PS::box_37)
        .through("T2209")
        .inBox("35")
        .foreignIncome(39,
            T2209Line::NetForeignNonBusinessIncome,
            T2209Line::NonBusinessTaxPaid,
            Box::IncomeCounts::Always,
            Box::Counted::AsGiven,
            Box::TaxBox::Own,
            &T4PS::box_39)
        .is(SlipIncome::Foreign),
    Place::information("38", &T4PS::box_38)
        .through("T2209")
        .inBox("34")
        .foreignIncome(39,
            T2209Line::NetForeignNonBusinessIncome,
            T2209Line::NonBusinessTaxPaid,
            Box::IncomeCounts::Always,
            Box::Counted::AsGiven,
            Box::TaxBox::OfTheRowBefore,
            &T4PS::box_39)
        .is(SlipIncome::Foreign)
        .keptOffCounted(SlipBoxOffTheReturn::Counts::Half),
    // Line 10400's page on the plan: the tax of its foreign income gives the credit of line
    // 40500, worked through Form T2209.
    Place::information("39", &T4PS::box_39)
        .through("T2209")
        .is(SlipIncome::Credit)
        .creditWorkedOn(40500)
        .says(Place::Source::LinePage,
            "You may be eligible for a foreign tax credit on foreign income earned by the plan. "
            "See line 40500."),
    // The employer's contributions for a specified employee, for the excess amount of RC359.
    Place::information("41", &T4PS::box_41)
        .is(SlipIncome::InformationOnly)
        .says(Place::Source::Guide,
            "If you are a specified employee, enter the amount of contributions from box 41 of "
            "your T4PS slip."),
};

// The plan's dividends, half its capital gains, its foreign non-business income and half its
// foreign capital gains; its other Canadian amounts are employment income.
constexpr auto kOffTheReturn = SlipBoxPlaces::keptOff<kPlaces>();

} // namespace

const SlipBoxesOffTheReturn &TaxData_Slip_T4PS::boxesOffTheReturn() const
{
    static const SlipBoxesOffTheReturn rows = SlipBoxesOffTheReturn::of<kOffTheReturn>(
        SlipBoxesOffTheReturn::Kept::BoxByBox, &T4PS::box_name);
    return rows;
}

SlipBoxPlaces TaxData_Slip_T4PS::boxPlaces() const
{
    return SlipBoxPlaces::of<kPlaces>();
}

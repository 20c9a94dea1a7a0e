#include "TaxData_Slip_T5013.h"

#include "CapitalGainWords.h"
#include "DividendWords.h"
#include "InvestmentIncomeWords.h"
#include "MathUtils.h"
#include "PartnershipEntry.h"
#include "PartnershipSlipPlace.h"
#include "SlipForeignBox.h"
#include "TaxDeductedWords.h"
#include "TaxForm_Slip_T5013_tab1.h"
#include "WorksheetAmounts.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

TaxData_Slip_T5013::TaxData_Slip_T5013()
    : CTaxData_Form(Slip::T5013)
{
    setObjectKind(KindSlip);
}

TaxData_Slip_T5013::~TaxData_Slip_T5013() = default;

namespace {

using Box = SlipForeignBox;
using T5013 = TaxData_Slip_T5013;

const PartnershipSlip *partnershipOf(const CTaxData_Form &slip)
{
    return &static_cast<const T5013 &>(slip);
}

} // namespace

PartnershipSlip::Reported TaxData_Slip_T5013::reportedOnTheSlip() const
{
    const double share = box_percent.value / 100.0;
    Reported reported;
    for (const CFloatField *box : {&box_101, &box_103, &box_104}) {
        const double part = box->value * share;
        if (isPositiveAmount(part))
            reported.income += part;
        else if (isPositiveAmount(-part))
            reported.loss += part;
    }
    return reported;
}

const QString &TaxData_Slip_T5013::nameKey() const
{
    return nameAsNamed.of(box_name.value, &PartnershipEntry::nameKey);
}

const QString &TaxData_Slip_T5013::accountKey() const
{
    return accountAsNamed.of(box_partnershipID.value, &PartnershipEntry::accountKey);
}

int TaxData_Slip_T5013::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T5013_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T5013::GetDisplayName(CString &name)
{
    // The partnership's name, else its ID: a slip typed in ID first still tells itself apart.
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
    else if (!box_partnershipID.value.IsEmpty())
        name = box_partnershipID.value;
}

void TaxData_Slip_T5013::SyncSharedData(CTaxData_Form *edited)
{
    auto *other = dynamic_cast<TaxData_Slip_T5013 *>(edited);
    if (!other || other == this)
        return;
    CTaxData_Form::operator=(*other);
    // This copy claims what the edited copy leaves; a negative share would turn income negative.
    box_percent = std::clamp(100.0 - other->box_percent.value, 0.0, 100.0);
}

int TaxData_Slip_T5013::Calculate02()
{
    box_percent = heldInRange(box_percent);
    resetNegative(box_108);
    return 0;
}

QString TaxData_Slip_T5013::takeUnknownChoicesAsNotGiven()
{
    return PartnershipSlipPlace::takeUnknownPlaceAsNotGiven(*this);
}

int TaxData_Slip_T5013::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    if (box_percent.IsZero())
        messages.push_back("One tax slip has a shared percentage of zero.");
    // Where the business income is earned decides which jurisdiction taxes it.
    const CString place = PartnershipSlipPlace::question(*this);
    if (!place.IsEmpty())
        messages.push_back(place);
    return int(messages.size() - before);
}

namespace {

using T5013 = TaxData_Slip_T5013;

double personsPart(const CTaxData_Form &slip)
{
    return static_cast<const T5013 &>(slip).box_percent.value / 100.0;
}

using Place = SlipBoxPlace;

// The 2023 T5013's back and the line pages, the person's part of each box. Boxes 116 to 127 are
// entered on a partnership statement of their own, which the page names. A non-resident partner
// is taxed on the partnership's income of its business in Canada (sections 96 and 115(1)); the
// interest and dividends paid to a partnership with a non-resident partner bear Part XIII tax
// (212(13.1)), and stay off a true non-resident's return as the same income paid to the person
// would.
constexpr Place kPlaces[] = {
    Place::information("18", &T5013::box_18_notused).is(SlipIncome::InformationOnly),
    // The slip's capital gains reach Schedule 3 through box 151.
    Place::information("30", &T5013::box_30).is(SlipIncome::InformationOnly),
    Place::toLine("101", &T5013::box_101, 14100)
        .earningsForCpp()
        .is(SlipIncome::BusinessInCanada)
        .says(Place::Source::LinePage,
            "On line 14100 of your return, enter the net farming income (or loss) from a "
            "partnership from box 101 of your T5013 slip."),
    Place::toLine("103", &T5013::box_103, 14300)
        .earningsForCpp()
        .is(SlipIncome::BusinessInCanada)
        .says(Place::Source::LinePage,
            "On line 14300 of your return, enter your net fishing income (or loss) from a "
            "partnership from box 103 of your T5013 slip."),
    Place::toLine("104", &T5013::box_104, 12200)
        .earningsForCpp()
        .is(SlipIncome::BusinessInCanada)
        .says(Place::Source::LinePage,
            "On line 12200 of your return, enter your net partnership business income (or loss) "
            "from box 104 of your T5013 slip if you are a limited or non-active partner."),
    Place::toLine("107", &T5013::box_23, 12600)
        .is(SlipIncome::Rent)
        .says(Place::Source::LinePage,
            "On line 12600 of your return, enter the net rental income (or loss) from a "
            "partnership from box 107 of your T5013 slip."),
    // Carried forward to the years the partner is at risk again.
    Place::information("108", &T5013::box_108)
        .is(SlipIncome::InformationOnly)
        .says(Place::Source::LinePage,
            "You cannot use the amount shown in box 108 of your [...] T5013 slips on your tax "
            "return for [...]"),
    Place::toLine("109", &T5013::box_109, 25100)
        .is(SlipIncome::Deduction)
        .says(Place::Source::LinePage,
            "Box 109 of your T5013 slip shows the amount of limited partnership losses from "
            "previous years that may be entered on line 25100 of your current year tax return."),
    // A return of capital lowers the interest's cost: no income.
    Place::information("113", &T5013::box_113).is(SlipIncome::InformationOnly),
    // The partnership's other income, of the business it carries on.
    Place::toLine("114", &T5013::box_114, 13000).is(SlipIncome::BusinessInCanada),
    Place::information("116", &T5013::box_116)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly),
    Place::information("118", &T5013::box_118)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly),
    Place::information("162", &T5013::box_162)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly),
    Place::information("164", &T5013::box_164)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly),
    // Chart 1 of line 12700's pages gives a partnership's capital gains reserves no line of
    // Schedule 3.
    Place::information("166", &T5013::box_166)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly)
        .says(Place::Source::LinePage,
            "T5013 [...] Boxes 152, 163, 165, 166, and 222 to 225, Capital gains reserves \u2013 "
            "These are your capital gains reserves from the partnership. [...] N/A"),
    Place::information("43", &T5013::box_43)
        .through("the partnership statement")
        .is(SlipIncome::InformationOnly),
    Place::toLine("128", &T5013::box_50, 12100)
        .through("Schedule 4")
        .is(SlipIncome::Interest)
        .says(Place::Source::LinePage, InvestmentIncomeWords::interestAndOtherInvestmentIncome),
    // The actual amounts and the credits of dividends: the return works them from the taxable
    // amounts.
    Place::information("129", &T5013::box_51).is(SlipIncome::Dividend),
    Place::toLines("130", &T5013::box_51_1, 12000, 12010)
        .through("Schedule 4")
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::LinePage,
            "Enter on line 12000 of your return the total of the amounts shown on the following "
            "slips: [...] boxes 130 and 133 of all T5013 slips [...] Enter on line 12010 of your "
            "return the total of the amounts shown on the following slips: [...] box 130 of all "
            "T5013 slips"),
    Place::information("131", &T5013::box_51_2)
        .is(SlipIncome::Credit)
        .creditWorkedOn(40425)
        .says(Place::Source::LinePage, DividendWords::dividendTaxCredit),
    Place::information("132", &T5013::box_52).is(SlipIncome::Dividend),
    Place::toLine("133", &T5013::box_52_1, 12000)
        .through("Schedule 4")
        .is(SlipIncome::GrossedUpDividend)
        .says(Place::Source::LinePage,
            "Enter on line 12000 of your return the total of the amounts shown on the following "
            "slips: [...] boxes 130 and 133 of all T5013 slips"),
    Place::information("134", &T5013::box_52_2)
        .is(SlipIncome::Credit)
        .creditWorkedOn(40425)
        .says(Place::Source::LinePage, DividendWords::dividendTaxCredit),
    Place::toLine("135", &T5013::box_55, 12100)
        .through("Schedule 4")
        .foreignIncome(171,
            T2209Line::NetForeignNonBusinessIncome,
            T2209Line::NonBusinessTaxPaid,
            Box::IncomeCounts::OnlyWithTax,
            Box::Counted::AsGiven,
            Box::TaxBox::Own,
            &T5013::box_171)
        .is(SlipIncome::Foreign)
        .says(Place::Source::LinePage, InvestmentIncomeWords::interestAndOtherInvestmentIncome),
    Place::toLine("137", &T5013::box_56, 21700)
        .half()
        .grossOn(21699)
        .is(SlipIncome::Deduction)
        .says(Place::Source::LinePage,
            "Claim the reduction for the ABIL on line 21700 of your income tax and benefit "
            "return. Enter the gross business investment loss on line 21699 of your return."),
    Place::toLine("145", &T5013::box_57, 22100).through("Schedule 4").is(SlipIncome::Deduction),
    // Income from property, not of the business (115(1)): Part XIII income on a slip from
    // Canada, as box 128's interest is, and foreign income on one from abroad.
    Place::toLine("146", &T5013::box_146, 12100)
        .through("Schedule 4")
        .is(SlipIncome::Interest)
        .isWhenTicked(&T5013::box_m_isForeignSlip, SlipIncome::Foreign)
        .says(Place::Source::LinePage, InvestmentIncomeWords::interestAndOtherInvestmentIncome),
    // Gains of property the partnership used in its business in Canada are of taxable Canadian
    // property.
    Place::toLine("151", &T5013::box_70, 12700)
        .half()
        .through("Schedule 3")
        .is(SlipIncome::TaxableCanadianProperty)
        .says(Place::Source::LinePage, CapitalGainWords::onSchedule3),
    Place::toLine("168", &T5013::box_168, 43700)
        .is(SlipIncome::TaxWithheld)
        .says(Place::Source::LinePage, TaxDeductedWords::incomeTaxDeducted),
    Place::information("171", &T5013::box_171)
        .through("T2209")
        .is(SlipIncome::Credit)
        .creditWorkedOn(40500)
        .says(Place::Source::LinePage, InvestmentIncomeWords::foreignTaxPaid),
    // Line 40500's page: the foreign tax on the business income abroad gives the credit it works
    // through Form T2209.
    Place::information("172", &T5013::box_172)
        .through("T2209")
        .is(SlipIncome::Credit)
        .creditWorkedOn(40500)
        .says(Place::Source::LinePage,
            "Line 40500 \u2013 Federal foreign tax credit [...] You may be able to claim the "
            "federal foreign tax credit for foreign income or profit taxes that you paid on income "
            "you received from outside Canada and reported on your Canadian tax return."),
    Place::toLine("210", &T5013::box_210, 22100)
        .through("Schedule 4")
        .is(SlipIncome::Deduction)
        .says(Place::Source::LinePage,
            "Claim on line 22100 of your return your total carrying charges, interest expenses and "
            "other expenses."),
    Place::toLine("209", &T5013::box_209, 45600)
        .is(SlipIncome::Credit)
        .says(Place::Source::LinePage,
            "The Part XII.2 trust tax credit will be shown [...] in box 209 on all of your T5013 "
            "slips. [...] Enter on line 45600 of your return the total [...]"),
    Place::toLine("236", &T5013::box_236, 47555)
        .is(SlipIncome::Credit)
        .says(Place::Source::LinePage,
            "Line 47555 \u2013 Canadian journalism labour tax credit [...] The amount you can "
            "claim is shown in box 236 of your T5013 slip [...]"),
    // Part of box 101, 103 or 104, whose lines report it; the T2209 counts it up to them. Where a
    // return keeps the partnership's business abroad off, it is worked out from the slip's boxes
    // past these rows, so the row keeps nothing off itself.
    Place::information("119", &T5013::box_119)
        .through("T2209")
        .inBox("104")
        .foreignIncome(172,
            T2209Line::NetForeignBusinessIncome,
            T2209Line::BusinessTaxPaid,
            Box::IncomeCounts::OnlyWithTax,
            Box::Counted::UpToReportedPartnershipIncome,
            Box::TaxBox::Own,
            &T5013::box_172,
            partnershipOf)
        .is(SlipIncome::InformationOnly),
};

// The partnership's foreign non-business income: box 135 (kept under box_55), and box 146 of a
// slip from abroad; its interest, dividends and other investment income (box 146 of a slip from
// Canada), which bear Part XIII tax. Its foreign business income (box 119) is capped at what the
// return reports, later, and told to the slip with the rest. A limited partner's Canadian rents
// (box 107, kept under box_23) are Part XIII income, off the return as a rental statement is.
constexpr auto kOffTheReturn = SlipBoxPlaces::keptOff<kPlaces>();

} // namespace

const SlipBoxesOffTheReturn &TaxData_Slip_T5013::boxesOffTheReturn() const
{
    static const SlipBoxesOffTheReturn rows = SlipBoxesOffTheReturn::of<kOffTheReturn>(
        SlipBoxesOffTheReturn::Kept::BoxByBox, &T5013::box_name)
                                                  .withShare(personsPart)
                                                  .withTellingEveryPass();
    return rows;
}

SlipBoxPlaces TaxData_Slip_T5013::boxPlaces() const
{
    return SlipBoxPlaces::of<kPlaces>();
}

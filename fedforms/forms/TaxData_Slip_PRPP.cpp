#include "TaxData_Slip_PRPP.h"

#include "TaxForm_Slip_PRPP_tab1.h"
TaxData_Slip_PRPP::TaxData_Slip_PRPP()
    : CTaxData_Form(Slip::PRPP)
{
    setObjectKind(KindSlip);
}

TaxData_Slip_PRPP::~TaxData_Slip_PRPP() = default;

int TaxData_Slip_PRPP::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_PRPP_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_PRPP::GetDisplayName(CString &name)
{
    name = box_Employer.value;
    if (box_ContractNumber.value.IsEmpty())
        return;
    if (!name.IsEmpty())
        name += " ";
    name += "Contract ";
    name += box_ContractNumber.value;
}

namespace {

using Place = SlipBoxPlace;
using PRPP = TaxData_Slip_PRPP;

// The employee's contributions are deducted through Schedule 7 on line 20800 within the
// deduction limit, the employer's shown on line 20810 in full. Those out of a registered Indian's
// tax-exempt earned income are deducted nowhere: Form RC383 reports them, for the room the CRA
// tracks of such contributions.
// Line 20800's page.
constexpr const char *kDeductionWords
    = "On line 20800, enter your RRSP or PRPP deduction claim. Attach Schedule 7 if you are "
      "required to fill it out.";

constexpr Place kPlaces[] = {
    Place::toLine("employee", &PRPP::box_EmployeeAmtCurYear, 20800)
        .is(SlipIncome::Deduction)
        .through("Schedule 7")
        .upToTheDeductionLimit()
        .says(Place::Source::LinePage, kDeductionWords),
    Place::toLine("employee before", &PRPP::box_EmployeeAmtPriorYear, 20800)
        .is(SlipIncome::Deduction)
        .through("Schedule 7")
        .upToTheDeductionLimit()
        .says(Place::Source::LinePage, kDeductionWords),
    Place::toLine("employer", &PRPP::box_EmployerAmt, 20810).is(SlipIncome::Deduction),
    Place::information("exempt", &PRPP::box_EmployeeAmtExemptIncCurYear)
        .is(SlipIncome::InformationOnly)
        .through("RC383"),
    Place::information("exempt before", &PRPP::box_EmployeeAmtExemptIncPriorYear)
        .is(SlipIncome::InformationOnly)
        .through("RC383"),
};

} // namespace

SlipBoxPlaces TaxData_Slip_PRPP::boxPlaces() const
{
    return SlipBoxPlaces::of<kPlaces>();
}

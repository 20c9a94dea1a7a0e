/*
 * Works out the Employment Insurance overpayment for a person's insurable earnings and premiums,
 * and writes the resulting amounts for Netfile. Calculate fills the form's fields from top to
 * bottom, each step reading fields set just before it. The refund it leaves in fld_part2_12 is
 * what creditablePremiums later subtracts, so Calculate has to run before the Netfile output or
 * the PPIP prompt is asked for. The main tax province decides which rate applies and whether PPIP
 * premiums are taken out of the deducted amount.
 */
#include "TaxData_T2204_New.h"

#include "CSlipData_T4.h"
#include "FederalYear.h"
#include "TaxForm_T2204_New_tab2.h"

#include "MathUtils.h"
#include "NetfileWriters.h"

#include <algorithm>

TaxData_T2204_New::TaxData_T2204_New()
    : CTaxData_Form(Form::T2204)
{ }

TaxData_T2204_New::~TaxData_T2204_New() = default;

int TaxData_T2204_New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    // The return value is the number of pages pushed, so change both together.
    pages.push_back(new TaxForm_T2204_New_tab2(1, this, owner));
    return 1;
}

int TaxData_T2204_New::Calculate()
{
    const FederalYear::Ei &ei = CurrentFederalYear.ei;
    // The cap is stored back in the member, so WriteNetfile sends the capped figure and a repeated
    // Calculate changes nothing.
    m_insurableEarnings = std::min(m_insurableEarnings, ei.maximumInsurableEarnings);
    fld_part2_TotalEarning = fld_part2_1.value + fld_part2_OtherEarning.value;
    if (fld_part2_TotalEarning.value > ei.maximumInsurableEarnings) // line 3
        fld_part2_TotalEarning.value = ei.maximumInsurableEarnings;
    const bool quebec = getMainTaxProvince() == Province::QC;
    const double deducted = eiPremiumsDeducted();
    fld_part2_TotalPremium = deducted + fld_part2_Line10Sch13.value;
    fld_Line3.value = fld_part2_TotalEarning.value;
    fld_part2_7 = fld_part2_TotalEarning.value - 2000.0; // line 7: below 2,000 all is refunded
    if (fld_part2_7.value < 0.0)
        fld_part2_7.value = 0.0;
    fld_part2_8 = fld_part2_TotalPremium.value - fld_part2_7.value;
    if (fld_part2_8.value < 0.0)
        fld_part2_8.value = 0.0;
    fld_part2_PremiumDeducted.value = deducted;

    // The rates apply to the T4 insurable earnings of line 1 alone.
    if (quebec) {
        // Each branch zeroes the other's fields, so a change of province leaves no stale amounts
        // behind.
        fld_Line1QC.value = fld_part2_1.value;
        fld_Line1NonQC.value = 0.0;
        fld_Line10.value = 0.0;
        fld_Line11 = fld_Line1QC.value * ei.quebecRate;
        if (fld_Line11.value > ei.quebecMaximum)
            fld_Line11.value = ei.quebecMaximum;
        fld_part2_RequiredPremium.value = fld_Line11.value;
    } else {
        fld_Line1NonQC.value = fld_part2_1.value;
        fld_Line1QC.value = 0.0;
        fld_Line10 = fld_Line1NonQC.value * ei.rate;
        if (fld_Line10.value > ei.maximum)
            fld_Line10.value = ei.maximum;
        fld_part2_RequiredPremium.value = fld_Line10.value;
        fld_Line11.value = 0.0;
    }
    fld_part2_11 = fld_part2_PremiumDeducted.value - fld_part2_RequiredPremium.value; // line 13
    if (fld_part2_11.value < 0.0)
        fld_part2_11.value = 0.0;
    // The two refund methods are alternatives, so the larger counts, not their sum.
    fld_Line14.value = std::max(fld_part2_11.value, fld_part2_8.value);
    fld_part2_12.value = std::min(fld_Line14.value, fld_part2_PremiumDeducted.value); // line 45000
    fld_F31200.value = std::min(
        {fld_part2_7.value, fld_part2_PremiumDeducted.value, fld_part2_RequiredPremium.value});
    return 0;
}

double TaxData_T2204_New::creditablePremiums() const
{
    return std::max(0.0, eiPremiumsDeducted() - fld_part2_12.value);
}

double TaxData_T2204_New::eiPremiumsDeducted() const
{
    const bool quebec = getMainTaxProvince() == Province::QC;
    return fld_part2_PremiumDeducted1.value - (quebec ? m_ppipPremiums : 0.0);
}

bool TaxData_T2204_New::reportsPpip() const
{
    return isPositiveAmount(m_ppipPremiums) || m_hasQuebecEmployment;
}

CString TaxData_T2204_New::ppipAskedOf(const CTaxData_Form &slip) const
{
    // With no PPIP amount, reportsPpip can hold only through m_hasQuebecEmployment, which is the
    // case where a premium may still need entering.
    if (!reportsPpip() || !isPositiveAmount(creditablePremiums()) || !isZeroAmount(m_ppipPremiums))
        return CString();
    // Employment in Quebec as the calculation counts it (income or QPP contributions), on a slip
    // whose box 55 keeps what the person then enters there.
    const auto *t4 = recordCast<const CSlipData_T4>(&slip);
    // A slip that isn't a T4 gives a null pointer here and gets no message.
    if (!t4 || !isPositiveAmount(t4->ppipPremiumsBound())
        || !(isPositiveAmount(t4->box_14.value) || isPositiveAmount(t4->box_17.value)))
        return CString();
    return "Please enter the PPIP premiums of your employment in Quebec in box 55 of this T4 slip.";
}

void TaxData_T2204_New::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (m_allT4EIExempt || isPositiveAmount(m_ppipPremiums))
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(54780, m_insurableEarnings, param);
    else
        NETFILE_DOLLAR_VALUE_Func(54780, m_insurableEarnings, param);
    NETFILE_DOLLARCENT_VALUE_Func(50280, fld_part2_PremiumDeducted1.value - m_ppipPremiums, param);
    // The creditable premiums go out under 50260 or 31200, never both.
    if (reportsPpip()) {
        NETFILE_DOLLARCENT_VALUE_Func(50260, creditablePremiums(), param);
        NETFILE_DOLLARCENT_VALUE_Func(50270, m_ppipPremiums, param);
    } else {
        NETFILE_DOLLARCENT_VALUE_Func(31200, creditablePremiums(), param);
    }
}

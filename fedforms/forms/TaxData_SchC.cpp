#include "TaxData_SchC.h"

#include "FormPageMaker.h"
#include "TaxForm_SchC_tab1.h"
#include "TaxForm_SchC_tab2.h"

#include "MathUtils.h"

#include <utility>

TaxData_SchC::TaxData_SchC()
    : CTaxData_Form(Form::SCHC)
{ }

TaxData_SchC::~TaxData_SchC() = default;

std::vector<TaxData_SchC::Row> TaxData_SchC::part1Rows()
{
    return {
        {fld_OASPension, fld_OASPensionRate, fld_OASPensionTax},
        {fld_CPPBenefit, fld_CPPBenefitRate, fld_CPPBenefitTax},
        {fld_OtherPension, fld_OtherPensionRate, fld_OtherPensionTax},
        {fld_RRSPPayment, fld_RRSPPaymentRate, fld_RRSPPaymentTax},
        {fld_PRPPPayment, fld_PRPPPaymentRate, fld_PRPPPaymentTax},
        {fld_RRIFPayment, fld_RRIFPaymentRate, fld_RRIFPaymentTax},
        {fld_DeathBenefit, fld_DeathBenefitRate, fld_DeathBenefitTax},
        {fld_EIBenefit, fld_EIBenefitRate, fld_EIBenefitTax},
        {fld_RetireAllowance, fld_RetireAllowanceRate, fld_RetireAllowanceTax},
        {fld_SuppUnemploy, fld_SuppUnemployRate, fld_SuppUnemployTax},
        {fld_DeferPayment, fld_DeferPaymentRate, fld_DeferPaymentTax},
        {fld_RetireCompen, fld_RetireCompenRate, fld_RetireCompenTax},
        {fld_PresBenefit, fld_PresBenefitRate, fld_PresBenefitTax},
        {fld_APBenefit, fld_APBenefitRate, fld_APBenefitTax},
    };
}

void TaxData_SchC::takeNR4Income(const std::vector<SlipIncome> &slips)
{
    // The NR4 income codes of eligible income, by the return line the CRA's guide for
    // non-residents reports them on: CPP or QPP benefits (line 11400), pensions (line 11500)
    // and RRSP payments (line 12900). Other codes name income that is not eligible, or whose
    // line depends on the person's age.
    const struct
    {
        CFloatField &amount;
        CFloatField &rate;
        std::set<QString> codes;
    } kinds[] = {
        {fld_CPPBenefit, fld_CPPBenefitRate, {"46", "47", "48", "49", "50", "51"}},
        {fld_OtherPension, fld_OtherPensionRate, {"39"}},
        {fld_RRSPPayment, fld_RRSPPaymentRate, {"29", "30", "32", "33", "43"}},
    };
    const std::set<const CFloatField *> before = std::move(m_fromNR4Slips);
    m_fromNR4Slips.clear();
    for (const auto &kind : kinds) {
        double gross = 0.0;
        double withheld = 0.0;
        bool reported = false;
        for (const SlipIncome &slip : slips) {
            if (kind.codes.count(slip.code.toQString().trimmed()) == 0)
                continue;
            reported = true;
            gross += slip.gross;
            withheld += slip.withheld;
        }
        if (!reported) {
            // The slips that filled the row are gone: so is their income.
            if (before.count(&kind.amount) > 0) {
                kind.amount = 0.0;
                kind.rate = 0.0;
            }
            continue;
        }
        m_fromNR4Slips.insert(&kind.amount);
        kind.amount = gross;
        // As a percentage: the row's tax is then the tax withheld.
        kind.rate = div(withheld * 100.0, gross, 0.0);
    }
}

bool TaxData_SchC::isFromNR4Slips(const CFloatField &amount) const
{
    return m_fromNR4Slips.count(&amount) > 0;
}

int TaxData_SchC::CalculatePart1()
{
    double amounts = 0.0;
    double taxes = 0.0;
    for (const Row &row : part1Rows()) {
        // The rate is a percentage, taken as entered.
        row.tax = row.amount.value * row.rate.value / 100.0;
        amounts += row.amount.value;
        taxes += row.tax.value;
    }
    fld_13300 = amounts;
    fld_44300 = taxes;
    fld_13300_1 = fld_13300.value;
    fld_14800 = fld_13300.value - fld_b4_148.value;
    if (fld_14800.value < 0.0)
        fld_14800 = 0.0;
    return 0;
}

int TaxData_SchC::CalculatePart2()
{
    const auto floorAtZero = [](CFloatField &field, double amount) {
        field = amount < 0.0 ? 0.0 : amount;
    };
    floorAtZero(fld_Line20, fld_NetWrldIncAfterAdj.value - fld_TaxInc.value);
    floorAtZero(fld_after_JournalismCredit, fld_F417Sch1.value - fld_JournalismCredit.value);
    floorAtZero(
        fld_after_RetFuelCharge, fld_after_JournalismCredit.value - fld_RetFuelChargeCredit.value);
    floorAtZero(fld_afterCredit, fld_after_RetFuelCharge.value - fld_AirQualityCredit.value);
    // The share of the tax that falls on net world income beyond taxable income.
    fld_Line22 = fld_afterCredit.value * fld_Line20.value;
    fld_Line23 = fld_NetWrldIncAfterAdj.value;
    fld_F445Sch1 = div(fld_Line22.value, fld_Line23.value, 0.0);
    return 0;
}

// Each page is built when its tab is first shown.
int TaxData_SchC::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_SchC_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_SchC_tab2>(2, this));
    return static_cast<int>(makers.size());
}

#include "TaxData_SchC.h"

#include "TaxForm_SchC_tab1.h"
#include "TaxForm_SchC_tab2.h"

#include "MathUtils.h"

#include <utility>

TaxData_SchC::TaxData_SchC()
    : CTaxData_Form(Form::SCHC)
{
    registerField(fld_OASPension, "fld_OASPension");
    registerField(fld_OASPensionRate, "fld_OASPensionRate");
    registerField(fld_OASPensionTax, "fld_OASPensionTax");
    registerField(fld_CPPBenefit, "fld_CPPBenefit");
    registerField(fld_CPPBenefitRate, "fld_CPPBenefitRate");
    registerField(fld_CPPBenefitTax, "fld_CPPBenefitTax");
    registerField(fld_OtherPension, "fld_OtherPension");
    registerField(fld_OtherPensionRate, "fld_OtherPensionRate");
    registerField(fld_OtherPensionTax, "fld_OtherPensionTax");
    registerField(fld_RRSPPayment, "fld_RRSPPayment");
    registerField(fld_RRSPPaymentRate, "fld_RRSPPaymentRate");
    registerField(fld_RRSPPaymentTax, "fld_RRSPPaymentTax");
    registerField(fld_PRPPPayment, "fld_PRPPPayment");
    registerField(fld_PRPPPaymentRate, "fld_PRPPPaymentRate");
    registerField(fld_PRPPPaymentTax, "fld_PRPPPaymentTax");
    registerField(fld_RRIFPayment, "fld_RRIFPayment");
    registerField(fld_RRIFPaymentRate, "fld_RRIFPaymentRate");
    registerField(fld_RRIFPaymentTax, "fld_RRIFPaymentTax");
    registerField(fld_DeathBenefit, "fld_DeathBenefit");
    registerField(fld_DeathBenefitRate, "fld_DeathBenefitRate");
    registerField(fld_DeathBenefitTax, "fld_DeathBenefitTax");
    registerField(fld_EIBenefit, "fld_EIBenefit");
    registerField(fld_EIBenefitRate, "fld_EIBenefitRate");
    registerField(fld_EIBenefitTax, "fld_EIBenefitTax");
    registerField(fld_RetireAllowance, "fld_RetireAllowance");
    registerField(fld_RetireAllowanceRate, "fld_RetireAllowanceRate");
    registerField(fld_RetireAllowanceTax, "fld_RetireAllowanceTax");
    registerField(fld_SuppUnemploy, "fld_SuppUnemploy");
    registerField(fld_SuppUnemployRate, "fld_SuppUnemployRate");
    registerField(fld_SuppUnemployTax, "fld_SuppUnemployTax");
    registerField(fld_DeferPayment, "fld_DeferPayment");
    registerField(fld_DeferPaymentRate, "fld_DeferPaymentRate");
    registerField(fld_DeferPaymentTax, "fld_DeferPaymentTax");
    registerField(fld_RetireCompen, "fld_RetireCompen");
    registerField(fld_RetireCompenRate, "fld_RetireCompenRate");
    registerField(fld_RetireCompenTax, "fld_RetireCompenTax");
    registerField(fld_PresBenefit, "fld_PresBenefit");
    registerField(fld_PresBenefitRate, "fld_PresBenefitRate");
    registerField(fld_PresBenefitTax, "fld_PresBenefitTax");
    registerField(fld_APBenefit, "fld_APBenefit");
    registerField(fld_APBenefitRate, "fld_APBenefitRate");
    registerField(fld_APBenefitTax, "fld_APBenefitTax");
    registerField(fld_13300, "fld_13300");
    registerField(fld_44300, "fld_44300");
    registerField(fld_13300_1, "fld_13300_1");
    registerField(fld_b4_148, "fld_b4_148");
    registerField(fld_14800, "fld_14800");
    registerField(fld_NetWrldIncAfterAdj, "fld_NetWrldIncAfterAdj");
    registerField(fld_TaxInc, "fld_TaxInc");
    registerField(fld_Line20, "fld_Line20");
    registerField(fld_F417Sch1, "fld_F417Sch1");
    registerField(fld_JournalismCredit, "fld_JournalismCredit");
    registerField(fld_after_JournalismCredit, "fld_after_JournalismCredit");
    registerField(fld_RetFuelChargeCredit, "fld_RetFuelChargeCredit");
    registerField(fld_after_RetFuelCharge, "fld_after_RetFuelCharge");
    registerField(fld_AirQualityCredit, "fld_AirQualityCredit");
    registerField(fld_afterCredit, "fld_afterCredit");
    registerField(fld_Line22, "fld_Line22");
    registerField(fld_Line23, "fld_Line23");
    registerField(fld_F445Sch1, "fld_F445Sch1");
}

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

int TaxData_SchC::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_SchC_tab1(1, this, owner));
    pages.push_back(new TaxForm_SchC_tab2(2, this, owner));
    return 1;
}

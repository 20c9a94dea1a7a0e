#include "TaxData_SchC.h"

#include "FormPageMaker.h"
#include "TaxForm_SchC_tab1.h"
#include "TaxForm_SchC_tab2.h"

#include "MathUtils.h"
#include "NR4IncomeCodes.h"

#include <utility>

TaxData_SchC::TaxData_SchC()
    : CTaxData_Form(Form::SCHC)
{
    // Each rate of non-resident tax is a percentage: below 0 it would lower the tax of the
    // other rows.
    for (const Row &row : part1Rows())
        holdTyped(row.rate, Counted::Percent, 100.0);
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
    using Kind = NR4IncomeCodes::ScheduleCRow;
    // The rows the NR4 income codes fill; other rows take only what the user types.
    const struct
    {
        Kind kind;
        CFloatField &amount;
        CFloatField &rate;
    } rows[] = {
        {Kind::CppQppBenefits, fld_CPPBenefit, fld_CPPBenefitRate},
        {Kind::OtherPensions, fld_OtherPension, fld_OtherPensionRate},
        {Kind::RrspPayments, fld_RRSPPayment, fld_RRSPPaymentRate},
        {Kind::PrppPayments, fld_PRPPPayment, fld_PRPPPaymentRate},
        {Kind::RrifPayments, fld_RRIFPayment, fld_RRIFPaymentRate},
        {Kind::DeathBenefits, fld_DeathBenefit, fld_DeathBenefitRate},
        {Kind::DpspPayments, fld_DeferPayment, fld_DeferPaymentRate},
        {Kind::AutoPactBenefits, fld_APBenefit, fld_APBenefitRate},
    };
    const std::set<const CFloatField *> before = std::move(m_fromNR4Slips);
    m_fromNR4Slips.clear();
    for (const auto &row : rows) {
        std::vector<const SlipIncome *> ofKind;
        for (const SlipIncome &slip : slips) {
            const NR4IncomeCodes::Code *code = NR4IncomeCodes::find(slip.code.toQString());
            if (code && code->scheduleC == row.kind)
                ofKind.push_back(&slip);
        }
        if (fillFromSlips(row.amount, row.rate, ofKind, before.count(&row.amount) > 0))
            m_fromNR4Slips.insert(&row.amount);
    }
}

void TaxData_SchC::takeOASIncome(const std::vector<SlipIncome> &slips)
{
    std::vector<const SlipIncome *> all;
    for (const SlipIncome &slip : slips)
        all.push_back(&slip);
    m_oasFromSlips = fillFromSlips(fld_OASPension, fld_OASPensionRate, all, m_oasFromSlips);
}

bool TaxData_SchC::isFromOASSlips(const CFloatField &amount) const
{
    return m_oasFromSlips && &amount == &fld_OASPension;
}

bool TaxData_SchC::fillFromSlips(CFloatField &amount,
    CFloatField &rate,
    const std::vector<const SlipIncome *> &slips,
    bool filledBefore)
{
    if (slips.empty()) {
        // The slips that filled the row are gone: so is their income.
        if (filledBefore) {
            amount = 0.0;
            rate = 0.0;
        }
        return false;
    }
    double gross = 0.0;
    double withheld = 0.0;
    for (const SlipIncome *slip : slips) {
        gross += slip->gross;
        withheld += slip->withheld;
    }
    amount = gross;
    // As a percentage: the row's tax is then the tax withheld.
    rate = div(withheld * 100.0, gross, 0.0);
    return true;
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

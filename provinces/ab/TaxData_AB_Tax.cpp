#include "TaxData_AB_Tax.h"
#include "ABYear.h"

#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_AB_Tax_tab1.h"
#include "TaxForm_AB_Tax_tab2.h"
#include "TaxForm_AB_Tax_tab3.h"

#include <algorithm>

TaxData_AB_Tax::TaxData_AB_Tax()
    : CProvinceTaxData_Form(
        Form::AB428, {Province::AB, &ABYear.row, Proration::Share, Proration::Share})
{
    keepRatesExact({&fld_rate, &fld_nonref_rate});
    setNonResidentLines(
        {{&fld_5824, &fld_5824_rc269, &fld_5832, &fld_5829, &fld_5844, &fld_5852, &fld_5856},
            &fld_5896});
    fld_m_iDepIdx.value = 0;
    setWorksheetLines({.basic = &fld_5804,
        .age = &fld_5808,
        .ageSheet = &fld_ws_5808,
        .disability = &fld_5844,
        .disabilitySheet = &fld_ws_5844,
        .disabilityTransfer = &fld_5848,
        .dividendCredit = &fld_6152,
        .dividendSheet = &fld_ws_6152,
        .medicalNetIncome = &fld_F23600,
        .medicalShare = &fld_3PcntF23600,
        .medicalReduction = &fld_5868_after,
        .medicalExpenses = &fld_5868,
        .medicalNet = &fld_5872_before,
        .medicalOtherDependants = &fld_5872,
        .medical = &fld_5876});
}

TaxData_AB_Tax::~TaxData_AB_Tax() = default;

int TaxData_AB_Tax::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_AB_Tax_tab1,
        TaxForm_AB_Tax_tab2,
        TaxForm_AB_Tax_tab3>(makers, this);
}

int TaxData_AB_Tax::CalculateBeforeS11()
{
    partATax(*this);
    splitIncomeLines(fld_tax_inc_tax.value, minimumTaxFields());

    CalculateLine5804ByWorkSheet();
    CalculateLine5808ByWorkSheet();

    // line 58120: the spouse amount, 21,003 less the spouse's net income
    const double base = residentShare(ABYear.row.spouseBase);
    if (!m_fromT1.maritalChange && !m_fromT1.hasSpouse) {
        m_bSpouseAmtClaimed = false;
        fld_5812.value = 0.0;
    } else if (m_bSpouseAmtClaimed) {
        m_spouseBaseAmount = base;
        fld_5812 = periodShare(std::max(base - fld_Spouse236FromT1.value, 0.0));
    } else {
        fld_5812.value = 0.0;
    }
    fld_dep_base_amt = base;

    // line 58160: the eligible dependant chosen on the federal Schedule 5
    const DependantInfoStruct *deps = GetDepInfo();
    int dependant = fld_m_iDepIdx.value;
    if (dependant > 0 && deps && deps->ValidateAndCorrectDepIndex(dependant)) {
        fld_fDependantLine236 = deps->GetDepNetIncConsideringF185(dependant - 1);
        fld_5816 = periodShare(std::max(fld_dep_base_amt.value - fld_fDependantLine236.value, 0.0));
    } else {
        fld_fDependantLine236.value = 0.0;
        fld_5816.value = 0.0;
    }

    CalculateLine5820ByWorkSheet();
    fld_after_58330 = fld_5824.value + fld_5824_rc269.value + fld_5828.value + fld_5832.value
        + fld_5829.value + fld_5833.value;
    creditAmounts58400To58480();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5820ByWorkSheet()
{
    fld_5820 = periodShare(infirmDependantSheets(residentShare(ABYear.row.infirmMaximum),
        residentShare(ABYear.row.infirmThreshold),
        fld_m_iDepIdx.value,
        fld_5816.value));
    return 0;
}

int TaxData_AB_Tax::CalculateLine5840ByWorkSheet()
{
    fld_5840 = periodShare(caregiverSheets(residentShare(ABYear.row.caregiverMaximum),
        residentShare(ABYear.row.caregiverThreshold),
        fld_m_iDepIdx.value,
        fld_5816.value));
    return 0;
}

int TaxData_AB_Tax::CalculateAdoptionAmount()
{
    fld_5833 = isHomeProvince() ? fld_ws58330.CalcResult(year().adoptionMaximum) : 0.0;
    return 0;
}

int TaxData_AB_Tax::CalculateLine39()
{
    CalculateAdoptionAmount();
    // Medical expenses above the lesser of 3 % of net income and 2,714.
    CalculateLine5876ByWorkSheet();
    if (!isHomeProvince()) {
        fld_5833.value = 0.0;
        fld_5836.value = 0.0;
    }
    fld_after_58330 = fld_5824.value + fld_5824_rc269.value + fld_5828.value + fld_5832.value
        + fld_5829.value + fld_5833.value;
    fld_after_58200
        = fld_5804.value + fld_5808.value + fld_5812.value + fld_5816.value + fld_5820.value;
    fld_b4_58360 = fld_after_58200.value + fld_after_58330.value;
    fld_b4_58360_1 = fld_b4_58360.value;
    fld_after_58400 = fld_b4_58360.value + fld_5836.value + fld_5840.value;
    fld_after_58480 = fld_after_58400.value + fld_5844.value + fld_5848.value;
    fld_b4_med = fld_after_58480.value + fld_5852.value + fld_5856.value + fld_5864.value;
    fld_5880 = fld_b4_med.value + fld_5876.value;

    const double creditRate = ABYear.row.lowestRate;
    fld_nonref_rate = creditRate;
    fld_5884 = creditRate * fld_5880.value;
    CalculateLine5896();
    fld_6150 = fld_5896.value + fld_5884.value;
    limitNonResidentCredits(fld_6150, fld_6150_allowable);
    const MinimumTaxLines lines = minimumTaxFields();
    dividendCreditLines(fld_6150, lines);
    minimumTaxCreditLines(fld_6152, fld_6154, fld_before_AMT, lines);
    return 0;
}

CProvinceTaxData_Form::MinimumTaxLines TaxData_AB_Tax::minimumTaxFields()
{
    return {.taxShown = &fld_before_6151,
        .splitIncomeTax = &fld_6151,
        .afterSplitIncome = &fld_after_6151,
        .credits = &fld_nonref_credit,
        .federalMinimumTaxCredit = &fld_427FromS1,
        .afterCredits = &fld_after_6154,
        .federalMinimumTax = &fld_fromT691,
        .minimumTax = &fld_AB_AMT,
        .afterMinimumTax = &fld_after_T691};
}

int TaxData_AB_Tax::CalculateLine5896()
{
    fld_345_credit = ABYear.firstDonationRate * fld_345FromS9.value;
    fld_347_credit = ABYear.row.highDonationRate * fld_347FromS9.value;
    fld_5896 = fld_345_credit.value + fld_347_credit.value;
    return 0;
}

int TaxData_AB_Tax::CalculateBeforeMineralExplorationTaxCredit()
{
    fld_AB_AMT = ABYear.row.minimumTaxFactor * fld_fromT691.value;
    floorAtZero(fld_AB_AMT);
    fld_after_T691 = fld_AB_AMT.value + fld_before_AMT.value;
    return 0;
}

int TaxData_AB_Tax::CalculateLine48()
{
    const double percent = fld_t2203_ab_percent.value;
    fld_t2203_ab_49 = fld_after_T691.value * percent / 100.0;
    if (takeBackOwnCredits(
            *this, percent, fld_t2203_not_on_percent, fld_5833.value + fld_5836.value)) {
        fld_t2203_split_inc = fld_6151.value;
        fld_t2203_split_tax = fld_6151.value * fld_t2203_not_on_percent.value / 100.0;
    } else {
        for (CFloatField *line : {&fld_t2203_split_inc, &fld_t2203_split_tax, &fld_from_T2036})
            line->value = 0.0;
    }
    subtractFloored(fld_t2203_line_tmp29, fld_t2203_ab_49.value, fld_t2203_line_tmp28.value);
    fld_t2203_adjusted_inctax = fld_t2203_line_tmp29.value + fld_t2203_split_tax.value;
    subtractFloored(fld_after_T2036, fld_t2203_adjusted_inctax.value, fld_from_T2036.value);

    CalculatePoliticalCreditByWorkSheet();
    fld_polcredit.value = std::min(fld_polcredit.value, year().politicalCredit.maximum);
    subtractFloored(fld_ABTax, fld_after_T2036.value, fld_polcredit.value);

    fld_UnusedInvest.value = std::min(fld_UnusedInvest.value, ABYear.investorCreditMaximum);
    fld_credit = fld_UnusedInvest.value + fld_FromT89.value;
    return 0;
}

int TaxData_AB_Tax::CalculatePoliticalCreditByWorkSheet()
{
    floorAtZero(fld_6003);
    const TieredCredit::Step step = ABYear.row.politicalCredit.step(fld_6003.value);
    if (step.atMaximum) {
        fld_polcredit = step.credit;
        return 0;
    }
    // The chart's last line adds the credit below the band as the chart shows it.
    const double credit = step.product + step.creditBelow;
    const double chart[ChartAmounts]
        = {step.from, step.above, step.rate, step.product, step.creditBelow, credit};
    for (int i = 0; i < ChartAmounts; ++i)
        m_politicalChart[i] = chart[i];
    fld_polcredit = credit;
    return 0;
}

void TaxData_AB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(56200, fld_5820, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_5833, param);
    NETFILE_DOLLAR_FIELD_Func(56270, fld_5840, param);
    NETFILE_DOLLAR_FIELD_Func(56340, fld_5844, param);
    NETFILE_DOLLAR_FIELD_Func(56410, fld_5848, param);
    NETFILE_DOLLAR_FIELD_Func(56480, fld_5864, param);
    NETFILE_DOLLAR_FIELD_Func(57860, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57940, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154.value, param);
    NETFILE_DOLLAR_FIELD_Func(60030, fld_6003, param);
}

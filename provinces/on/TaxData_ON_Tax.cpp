#include "TaxData_ON_Tax.h"
#include "ONYear.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ProvincialDependantChecks.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab4.h"

#include <QtGlobal>

#include <algorithm>

TaxData_ON_Tax::TaxData_ON_Tax()
    : CProvinceTaxData_Form(
        Form::ON428, {Province::ON, &ONYear.row, Proration::Daily, Proration::Ratio, true})
{
    keepRatesExact({&fld_tax_rate, &fld_rate_5880});
    setNonResidentLines({{&fld_5824,
                             &fld_5824_rc269,
                             &fld_5832,
                             &fld_5829,
                             &fld_DisabilityAmt,
                             &fld_5852,
                             &fld_5856},
        &fld_5896});
    // Line 58185's caregiver sheets are of the infirm kind but the province's own: not line
    // 58200's.
    setDependantWorksheets(
        {}, {}, {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3, &fld_5848_dep4, &fld_5848_dep5});
    setWorksheetLines({.basic = &fld_5804,
        .age = &fld_AgeAmount,
        .ageSheet = &fld_5808,
        .spouseClaimed = &fld_bclaimspouseamount,
        .spouseBase = &m_spouseBaseAmount,
        .spouseNetIncome = &fld_Spouse236FromT1,
        .spouse = &fld_5812,
        .eligibleDependant = &fld_5816,
        .eligibleSheet = &fld_5816_dep,
        .eligibleBase = &fld_dep_base_amt,
        .eligibleNetIncome = &fld_Dep236FromT1,
        .disability = &fld_DisabilityAmt,
        .disabilitySheet = &fld_5844,
        .disabilityTransfer = &fld_5848,
        .dividendCredit = &fld_61520,
        .dividendSheet = &fld_ws_6152,
        .medicalNetIncome = &fld_F23600,
        .medicalShare = &fld_3PcntF23600,
        .medicalReduction = &fld_after_5868,
        .medicalExpenses = &fld_5868,
        .medicalNet = &fld_b4_5872,
        .medicalOtherDependants = &fld_5872,
        .medical = &fld_5876});
}

TaxData_ON_Tax::~TaxData_ON_Tax() = default;

int TaxData_ON_Tax::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_ON_Tax_tab1,
        TaxForm_ON_Tax_tab2,
        TaxForm_ON_Tax_tab3,
        TaxForm_ON_Tax_tab4>(makers, this);
}

CWSInfirmDepAmtData *TaxData_ON_Tax::caregiverWorksheet(int index0)
{
    CWSInfirmDepAmtData *sheets[]
        = {&fld_5819_dep0, &fld_5819_dep1, &fld_5819_dep2, &fld_5819_dep3};
    return index0 >= 0 && index0 < 4 ? sheets[index0] : nullptr;
}

int TaxData_ON_Tax::CalculateBeforeOntS11()
{
    fld_t1_260_1.value = fld_t1_260.value;
    fld_margin_inc = fld_t1_260.value - fld_base_inc.value;
    fld_margin_tax = fld_margin_inc.value * fld_tax_rate.value;
    fld_tax_inc_tax = fld_margin_tax.value + fld_base_tax.value;

    creditAmountsTo58160();
    CalculateLine58185ByWorkSheet();
    creditAmounts58440To58480();
    return 0;
}

int TaxData_ON_Tax::CalculateLine58185ByWorkSheet()
{
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        CWSInfirmDepAmtData *sheet = caregiverWorksheet(i);
        sheet->SetParameterAndF5816Info(residentAmount(ONYear.row.infirmMaximum),
            residentAmount(ONYear.row.infirmThreshold),
            fld_5816_dep.GetDepIndex(),
            fld_5816_dep.GetResult());
        sheet->Calculate();
        sum += sheet->GetResult();
    }
    fld_5819 = periodAmount(sum);
    return 0;
}

int TaxData_ON_Tax::CalculateAdoptionAmount()
{
    fld_5833 = fld_ws58330.CalcResult(year().adoptionMaximum);
    if (!isHomeProvince())
        fld_5833.value = 0.0;
    return 0;
}

int TaxData_ON_Tax::CalculateLine81(bool forT2036)
{
    sumNonRefundableCredits();
    calculateTaxToLine61();
    calculateOntarioShare();
    calculateSurtax(forT2036);
    calculateTaxReduction();

    const double a = fld_after_TaxFromT691.value;
    double r = a;
    if (m_bEmigrant || m_bImmigrant || !isHomeProvince()
        || isPositiveAmount(fld_TaxFromT691.value)) {
        fld_reduction_claimed.value = 0.0;
        fld_AfterT691_1.value = 0.0;
    } else {
        fld_AfterT691_1.value = a;
        fld_reduction_claimed = fld_Temp65.value - a;
        if (fld_reduction_claimed.value < 0.0)
            fld_reduction_claimed.value = 0.0;
        else
            r = a - fld_reduction_claimed.value;
    }
    // A negative tax handed to the foreign tax credit forms would raise the credit's limit
    // below zero and so raise Ontario tax.
    if (forT2036)
        m_dAmountForT2036Line4c = std::max(r, 0.0);
    else
        fld_tax_after_reduction = r;
    floorAtZero(fld_tax_after_reduction);
    return 0;
}

// Part B: the credit amounts, their sum and the credits at the lowest rate.
void TaxData_ON_Tax::sumNonRefundableCredits()
{
    CalculateAdoptionAmount();
    if (!isHomeProvince())
        fld_5836.value = 0.0;
    CalculateLine5876ByWorkSheet();
    fld_after_58185
        = fld_5804.value + fld_AgeAmount.value + fld_5812.value + fld_5816.value + fld_5819.value;
    fld_after_5833 = fld_5824.value + fld_5824_rc269.value + fld_5828.value + fld_5832.value
        + fld_5829.value + fld_5833.value;
    fld_b4_58360 = fld_after_58185.value + fld_after_5833.value;
    fld_b4_58360_1.value = fld_b4_58360.value;
    fld_b4_58440 = fld_b4_58360.value + fld_5836.value;
    fld_after_58480 = fld_b4_58440.value + fld_DisabilityAmt.value + fld_5848.value;
    fld_b4_med = fld_after_58480.value + fld_5852.value + fld_5856.value + fld_5864.value;
    fld_5880 = fld_b4_med.value + fld_5876.value;
    nonRefundableCreditLines(*this, &fld_rate_5880, fld_credit_345FromS9, fld_credit_347FromS9);
}

// Part C to line 61.
void TaxData_ON_Tax::calculateTaxToLine61()
{
    fld_tax_calc_line8.value = fld_tax_inc_tax.value;
    fld_nonref_credit_1.value = fld_6150.value;
    subtractFloored(fld_b4_61510, fld_tax_inc_tax.value, fld_6150.value);
    fld_after_61510 = fld_b4_61510.value + fld_61510.value;
    CalculateLine6152ByWorkSheet();
    const double dividendCredit = fld_61520.value;
    fld_b4_61520.value = fld_b4_61510.value;
    subtractFloored(fld_temp48, fld_b4_61520.value, dividendCredit);
    fld_temp49 = ONYear.row.minimumTaxFactor * fld_427FromS1.value;
    fld_6154.value = std::min(fld_temp48.value, fld_temp49.value);
    subtractFloored(fld_after_6154, fld_after_61510.value, fld_6154.value);
    fld_after_61540_1.value = fld_after_6154.value;
    fld_after_61540_2.value = fld_after_6154.value;
}

void TaxData_ON_Tax::calculateOntarioShare()
{
    const double percent = fld_t2203_on_percent.value;
    // Ontario share. Line 61 already holds the split-income tax of line 54, so the share is taken
    // of the rest and line 54 is added once.
    fld_t2203_on_53 = (fld_after_6154.value - fld_61510.value) * percent / 100.0;
    if (isHomeProvince()) {
        fld_t2203_line58335836 = fld_5833.value + fld_5836.value;
        fld_t2203_line58335836_credit = ONYear.row.lowestRate * fld_t2203_line58335836.value;
        fld_t2203_not_on_percent.value = 100.0 - percent;
        fld_t2203_line_tmp28
            = fld_t2203_not_on_percent.value * fld_t2203_line58335836_credit.value / 100.0;
        subtractFloored(fld_t2203_line_tmp29, fld_t2203_on_53.value, fld_t2203_line_tmp28.value);
        fld_t2203_line_splitinc_tax.value = fld_61510.value;
        fld_t2203_line_adjontax.value = fld_61510.value + fld_t2203_line_tmp29.value;
    } else {
        for (CFloatField *line : {&fld_t2203_line58335836,
                 &fld_t2203_line58335836_credit,
                 &fld_t2203_line_tmp28,
                 &fld_t2203_line_tmp29,
                 &fld_t2203_line_splitinc_tax})
            line->value = 0.0;
        fld_t2203_not_on_percent.value = 0.0;
        fld_t2203_line_adjontax = fld_t2203_on_53.value + fld_61510.value * percent / 100.0;
    }
}

void TaxData_ON_Tax::calculateSurtax(bool forT2036)
{
    // Surtax on line 61 less the split-income tax of line 64, whose T1206 rate of 20.53 % already
    // holds the surtax.
    fld_Line49.value = fld_61510.value;
    fld_ForSurtax = std::max(fld_after_6154.value - fld_Line49.value, 0.0);
    const double surtaxBase = fld_ForSurtax.value;
    fld_SurTax_1 = (surtaxBase - ONYear.surtaxFirstThreshold) * ONYear.surtaxFirstRate;
    floorAtZero(fld_SurTax_1);
    fld_SurTax_2 = (surtaxBase - ONYear.surtaxSecondThreshold) * ONYear.surtaxSecondRate;
    floorAtZero(fld_SurTax_2);
    fld_SurTax_Total = fld_SurTax_2.value + fld_SurTax_1.value;
    fld_t2203_SurTax_Total = fld_SurTax_Total.value * fld_t2203_on_percent.value / 100.0;
    fld_after_SurTax = fld_t2203_line_adjontax.value + fld_t2203_SurTax_Total.value;
    fld_61520_1.value = fld_61520.value;

    if (forT2036) {
        fld_after_6152.value = std::max(fld_after_SurTax.value, 0.0);
        calculateAMT();
        fld_after_TaxFromT691.value = fld_after_6152.value;
    } else {
        subtractFloored(fld_after_6152, fld_after_SurTax.value, fld_61520.value);
        calculateAMT();
        fld_after_TaxFromT691 = fld_after_6152.value + fld_TaxFromT691.value;
    }
}

void TaxData_ON_Tax::calculateTaxReduction()
{
    // Ontario tax reduction.
    if (isHomeProvince()) {
        const double perDependant = ONYear.taxReduction.perDependant;
        fld_basic_reduction = ONYear.taxReduction.basicAmount * fld_t2203_on_percent.value / 100.0;
        // The dependants' reductions go to the one of a couple with the higher net income.
        if (m_fromT1.bankrupt || !m_bFullYearResident || !m_bClaimsDependants) {
            fld_NumOfDepChildren.value = 0.0;
            fld_NumOfDisabledDep.value = 0.0;
            fld_DepChildren_Deduction = 0.0;
            fld_DisabledDep_Deduction = 0.0;
        } else {
            if (!fld_6269_overwrite.IsChecked())
                fld_NumOfDepChildren.value = m_nDepChildren;
            if (!fld_6097_overwrite.IsChecked())
                fld_NumOfDisabledDep.value = m_nInfirmDeps;
            floorAtZero(fld_NumOfDepChildren);
            floorAtZero(fld_NumOfDisabledDep);
            fld_DepChildren_Deduction = fld_NumOfDepChildren.value * perDependant;
            fld_DisabledDep_Deduction = fld_NumOfDisabledDep.value * perDependant;
        }
        fld_Temp64 = fld_basic_reduction.value + fld_DepChildren_Deduction.value
            + fld_DisabledDep_Deduction.value;
        fld_Temp65 = fld_Temp64.value + fld_Temp64.value;
    } else {
        for (CFloatField *line : {&fld_basic_reduction,
                 &fld_NumOfDepChildren,
                 &fld_NumOfDisabledDep,
                 &fld_DepChildren_Deduction,
                 &fld_DisabledDep_Deduction,
                 &fld_Temp64,
                 &fld_Temp65})
            line->value = 0.0;
    }
}

int TaxData_ON_Tax::calculateAMT()
{
    CFloatField w1 {}, w2 {}, w3 {}, w4 {}, w5 {}, w6 {};
    w1 = ONYear.row.minimumTaxFactor * fld_Line95FromT691.value;
    w2 = w1.value + fld_ForSurtax.value;
    w3 = std::max((w2.value - ONYear.surtaxFirstThreshold) * ONYear.surtaxFirstRate, 0.0);
    w4 = std::max((w2.value - ONYear.surtaxSecondThreshold) * ONYear.surtaxSecondRate, 0.0);
    w5 = w3.value + w4.value;
    w6 = std::max(w5.value - fld_SurTax_Total.value, 0.0);
    fld_TaxFromT691 = w6.value + w1.value;
    return 0;
}

int TaxData_ON_Tax::CalculateForeignTaxCredit()
{
    double credit = 0.0;
    if (isHomeProvince())
        credit = fld_CreditFromT2036.value;
    else
        fld_CreditFromT2036.value = 0.0;
    subtractFloored(fld_after_CreditFromT2036, fld_tax_after_reduction.value, credit);
    return 0;
}

int TaxData_ON_Tax::CalculateB4HealthPremium()
{
    fld_b4_62140.value = fld_after_CreditFromT2036.value;
    double x = fld_after_CreditFromT2036.value;
    if (isHomeProvince())
        x -= fld_62140.value;
    else
        fld_62140.value = 0.0;
    fld_after_CreditFrom428A = x;
    floorAtZero(fld_after_CreditFrom428A);
    double food = 0.0;
    if (isHomeProvince())
        food = year().foodDonationRate * fld_62150.value;
    else
        fld_62150.value = 0.0;
    fld_FoodCredit = food;
    subtractFloored(fld_after_FoodCredit, fld_after_CreditFrom428A.value, fld_FoodCredit.value);
    return 0;
}

int TaxData_ON_Tax::calculateOHP()
{
    const double x = fld_t1_260.value;
    fld_inc_260.value = x;
    for (CFloatField *band : {&fld_inc200_250,
             &fld_inc200_250_1,
             &fld_inc200_250_hp,
             &fld_inc360_385,
             &fld_inc360_385_1,
             &fld_inc360_385_2,
             &fld_inc360_385_hp,
             &fld_inc480_486,
             &fld_inc480_486_1,
             &fld_inc480_486_2,
             &fld_inc480_486_hp,
             &fld_inc720_726,
             &fld_inc720_726_1,
             &fld_inc720_726_2,
             &fld_inc720_726_hp,
             &fld_inc2000_2006,
             &fld_inc2000_2006_1,
             &fld_inc2000_2006_2,
             &fld_inc2000_2006_hp,
             &fld_ohp})
        band->value = 0.0;

    // The premium is flat between the phase-in bands; each band raises it at its own rate
    // from its lower income up to the next flat amount.
    struct PhaseIn
    {
        const ONHealthPremiumBand &amounts;
        CFloatField *income, *excess, *share, *premium;
    };
    const ONHealthPremiumBand *amounts = ONYear.healthPremiumBands;
    const PhaseIn bands[] = {
        {amounts[0], &fld_inc200_250, &fld_inc200_250_1, nullptr, &fld_inc200_250_hp},
        {amounts[1], &fld_inc360_385, &fld_inc360_385_1, &fld_inc360_385_2, &fld_inc360_385_hp},
        {amounts[2], &fld_inc480_486, &fld_inc480_486_1, &fld_inc480_486_2, &fld_inc480_486_hp},
        {amounts[3], &fld_inc720_726, &fld_inc720_726_1, &fld_inc720_726_2, &fld_inc720_726_hp},
        {amounts[4],
            &fld_inc2000_2006,
            &fld_inc2000_2006_1,
            &fld_inc2000_2006_2,
            &fld_inc2000_2006_hp},
    };
    double flat = 0.0;
    for (const PhaseIn &band : bands) {
        if (x <= band.amounts.from) {
            fld_ohp.value = flat;
            return 0;
        }
        if (x <= band.amounts.to) {
            const double excess = x - band.amounts.from;
            fld_ohp = band.amounts.base + band.amounts.rate * excess;
            band.income->value = x;
            band.excess->value = excess;
            if (band.share)
                *band.share = band.amounts.rate * excess;
            band.premium->value = fld_ohp.value;
            return 0;
        }
        flat = band.amounts.base + band.amounts.rate * (band.amounts.to - band.amounts.from);
    }
    fld_ohp.value = flat;
    return 0;
}

int TaxData_ON_Tax::CalculateTax()
{
    if (isHomeProvince())
        calculateOHP();
    else
        fld_ohp = 0.0;
    fld_ontax = fld_after_FoodCredit.value + fld_ohp.value;
    floorAtZero(fld_ontax);
    return 0;
}

int TaxData_ON_Tax::Validate(unsigned char, std::list<CString> &messages)
{
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = caregiverWorksheet(i)->GetDepIndex();
    return _validateDepIDDuplicated(
               messages, ids, 4, "Same dependants were claimed for field 58185.")
        + _validateInfirmDep(messages, ids, 4);
}

int TaxData_ON_Tax::_validateDepIDDuplicated(
    std::list<CString> &messages, int *ids, int count, const char *text)
{
    return validateDepIDDuplicated(messages, ids, count, text);
}

int TaxData_ON_Tax::_validateInfirmDep(std::list<CString> &messages, int *ids, int count)
{
    return validateInfirmDep(messages,
        GetDepInfo(),
        ids,
        count,
        "Dependant %d for field 58185 is not qualified for Ontario caregiver amount.");
}

void TaxData_ON_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(58185, fld_5819, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_5833, param);
    NETFILE_DOLLAR_FIELD_Func(56320, fld_DisabilityAmt, param);
    NETFILE_DOLLAR_FIELD_Func(56390, fld_5848, param);
    NETFILE_DOLLAR_FIELD_Func(56460, fld_5864, param);
    NETFILE_DOLLAR_FIELD_Func(57880, fld_5868, param);
    NETFILE_DOLLAR_FIELD_Func(57840, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57920, fld_6150, param);
    NETFILE_NUMERIC_VALUE_Func(60969, fld_NumOfDepChildren.value, param);
    NETFILE_NUMERIC_VALUE_Func(60970, fld_NumOfDisabledDep.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(62140, fld_62140.value, param);
    NETFILE_DOLLAR_FIELD_Func(62150, fld_62150, param);
}

#include "TaxData_BC_Tax.h"
#include "BCYear.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ProvincialDependantChecks.h"
#include "ProvincialPages.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"

#include <QString>

#include <algorithm>

TaxData_BC_Tax::TaxData_BC_Tax()
    : CProvinceTaxData_Form(
        Form::BC428, {Province::BC, &BCYear.row, Proration::Daily, Proration::Share})
{
    keepRatesExact({&fld_rate, &fld_nonref_rate});
    setNonResidentLines(usualNonResidentLines(*this, fld_5896));
    // Line 58175's caregiver sheets are of the infirm kind but the province's own: not line
    // 58200's.
    setDependantWorksheets(
        {}, {}, {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3, &fld_5848_dep4, &fld_5848_dep5});
    setWorksheetLines(withUsualMedicalLines({.basic = &fld_base_amount,
                                                .age = &fld_age_amount,
                                                .ageSheet = &m_ageWorksheet,
                                                .spouseClaimed = &fld_bclaimspouseamount,
                                                .spouseBase = &m_spouseAmountBase,
                                                .spouseNetIncome = &fld_Spouse236FromT1,
                                                .spouse = &fld_spouse_amount,
                                                .eligibleDependant = &fld_dep_amount,
                                                .eligibleSheet = &fld_5816_dep,
                                                .eligibleBase = &fld_dep_base_amt,
                                                .eligibleNetIncome = &fld_Dep236FromT1,
                                                .disability = &fld_disability,
                                                .disabilitySheet = &fld_5844,
                                                .disabilityTransfer = &fld_disability_transfer,
                                                .dividendCredit = &fld_6152,
                                                .dividendSheet = &fld_ws_6152},
        *this));
}

TaxData_BC_Tax::~TaxData_BC_Tax() = default;

int TaxData_BC_Tax::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_BC_Tax_tab1,
        TaxForm_BC_Tax_tab2,
        TaxForm_BC_Tax_tab3>(makers, this);
}

int TaxData_BC_Tax::Validate(unsigned char, std::list<CString> &messages)
{
    int choices[CaregiverSheets];
    for (int i = 0; i < CaregiverSheets; ++i)
        choices[i] = caregiverWorksheet(i)->GetDepIndex();
    int appended = _validateDepIDDuplicated(
        messages, choices, CaregiverSheets, "Same dependants were claimed for field 5817.");
    // A first choice of the spouse names no dependant of the list.
    if (choices[0] == CWSDepCreditData::SpouseChoice)
        appended += _validateInfirmDep(messages, choices + 1, CaregiverSheets - 1);
    else
        appended += _validateInfirmDep(messages, choices, CaregiverSheets);
    if (isNonZeroAmount(fld_5830.value) && isNonZeroAmount(fld_5845.value)) {
        messages.push_back(
            CString(QStringLiteral("Field %1 and %2 cannot be claimed at the same time.")
                        .arg(QStringLiteral("58315"), QStringLiteral("58316"))));
        ++appended;
    }
    return appended;
}

int TaxData_BC_Tax::_validateDepIDDuplicated(
    std::list<CString> &messages, int *ids, int count, const char *text)
{
    return validateDepIDDuplicated(messages, ids, count, text);
}

int TaxData_BC_Tax::_validateInfirmDep(std::list<CString> &messages, int *ids, int count)
{
    return validateInfirmDep(messages,
        GetDepInfo(),
        ids,
        count,
        "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.");
}

CWSInfirmDepAmtData *TaxData_BC_Tax::caregiverWorksheet(int index0)
{
    CWSInfirmDepAmtData *sheets[]
        = {&fld_5817_dep0, &fld_5817_dep1, &fld_5817_dep2, &fld_5817_dep3};
    return index0 >= 0 && index0 < CaregiverSheets ? sheets[index0] : nullptr;
}

int TaxData_BC_Tax::CalculateBeforeS11()
{
    fld_t1_260_again = fld_t1_260.value;
    fld_margin_inc = fld_t1_260.value - fld_basic_inc.value;
    fld_margin_tax = fld_margin_inc.value * fld_rate.value;
    fld_total_tax = fld_margin_tax.value + fld_base_tax.value;
    fld_total_tax_1 = fld_total_tax.value;

    creditAmountsTo58160();
    CalculateLine58175ByWorkSheet();
    fld_after_58160 = fld_base_amount.value + fld_age_amount.value + fld_spouse_amount.value
        + fld_dep_amount.value + fld_5817.value;
    CalculateAdoptionAmount();
    creditAmounts58440To58480();
    return 0;
}

int TaxData_BC_Tax::CalculateLine58175ByWorkSheet()
{
    const double baseAmount = residentDailyShare(BCYear.row.infirmMaximum);
    const double maxAmount = residentDailyShare(BCYear.row.infirmThreshold);
    double sum = 0.0;
    for (int i = 0; i < CaregiverSheets; ++i) {
        CWSInfirmDepAmtData *sheet = caregiverWorksheet(i);
        if (i == 0 && sheet->GetDepIndex() == CWSDepCreditData::SpouseChoice) {
            // The claim concerns the spouse: the worksheet takes the spouse's net income.
            sheet->SetParameterAndF5816Info(
                baseAmount, maxAmount, CWSDepCreditData::SpouseChoice, fld_spouse_amount.value);
            sheet->fld_depNetIncome = fld_Spouse236FromT1.value;
        } else {
            sheet->SetParameterAndF5816Info(
                baseAmount, maxAmount, fld_5816_dep.GetDepIndex(), fld_5816_dep.GetResult());
        }
        sheet->Calculate();
        sum += sheet->GetResult();
    }
    fld_5817 = periodShare(sum);
    return 0;
}

int TaxData_BC_Tax::CalculateAdoptionAmount()
{
    fld_adoption = isHomeProvince() ? fld_ws58330.CalcResult(year().adoptionMaximum) : 0.0;
    return 0;
}

int TaxData_BC_Tax::CalculateDonation58969()
{
    // 5.06 % on the first 200, 16.8 % on the rest, and 20.5 % on the part of the rest given
    // from income above the top threshold.
    const ProvincialYear::Bracket &top = BCYear.row.brackets[BCYear.row.bracketCount - 1];
    const double gifts = fld_Line16FromS9.value;
    const double first = std::min(gifts, BCYear.firstGifts);
    const double rest = std::max(gifts - first, 0.0);
    const double topPart = std::min(rest, std::max(fld_t1_260.value - top.threshold, 0.0));
    // Each rate's line is entered in cents before the three are added.
    fld_5896 = roundMoney((rest - topPart) * BCYear.row.highDonationRate)
        + roundMoney(topPart * top.rate) + roundMoney(first * BCYear.row.lowestRate);
    return 0;
}

int TaxData_BC_Tax::CalculateLine41()
{
    const double lowestRate = BCYear.row.lowestRate;
    CalculateLine5876ByWorkSheet();
    // These lines belong to British Columbia residents only.
    if (!isHomeProvince()) {
        for (CFloatField *line : {&fld_adoption, &fld_5845, &fld_pension_inc})
            line->value = 0.0;
    }
    transferredTuitionLine(fld_5860, fld_ws_58600, m_fromT1.residentPeriodDays / daysInYear());

    fld_after_58305 = pensionAndInsuranceAmounts(*this) + fld_5830.value + fld_adoption.value;
    fld_b4_58360 = fld_after_58160.value + fld_after_58305.value;
    fld_b4_58360_1 = fld_b4_58360.value;
    fld_b4_58440 = fld_b4_58360.value + fld_5845.value + fld_pension_inc.value;
    fld_after_58480 = fld_b4_58440.value + fld_disability.value + fld_disability_transfer.value;
    totalCreditAmounts(*this, fld_b4_med, fld_after_58480.value, fld_5860, fld_5876);
    fld_nonref_rate = lowestRate;
    fld_5884 = lowestRate * fld_5880.value;
    CalculateDonation58969();
    fld_after5896 = fld_5884.value + fld_5896.value;
    fld_5898 = year().foodDonationRate * fld_5898a.value;
    fld_6150 = fld_after5896.value + fld_5898.value;
    limitNonResidentCredits(fld_6150, fld_6150_allowable);
    const MinimumTaxLines lines = minimumTaxFields();
    splitIncomeLines(fld_total_tax.value, lines);
    dividendCreditLines(fld_6150, lines);
    return 0;
}

int TaxData_BC_Tax::CalculateLine47()
{
    const MinimumTaxLines lines = minimumTaxFields();
    minimumTaxCreditLines(fld_6152, fld_6154, fld_before_AMT, lines);
    provincialMinimumTaxLines(fld_before_AMT, lines);
    return 0;
}

CProvinceTaxData_Form::MinimumTaxLines TaxData_BC_Tax::minimumTaxFields()
{
    return {.taxShown = &fld_total_tax_1,
        .splitIncomeTax = &fld_6151,
        .afterSplitIncome = &fld_after_6151,
        .credits = &fld_6150_again,
        .federalMinimumTaxCredit = &fld_427FromS1,
        .afterCredits = &fld_after_6154,
        .federalMinimumTax = &fld_fromT691,
        .minimumTax = &fld_minimum_tax,
        .afterMinimumTax = &fld_before_T2036};
}

int TaxData_BC_Tax::CalculateLine62()
{
    const double lowestRate = BCYear.row.lowestRate;
    const double percent = fld_t2203_bc_percent.value;
    fld_t2203_bc_53 = fld_before_T2036.value * percent / 100.0;
    if (isHomeProvince()) {
        fld_t2203_line58335836
            = fld_adoption.value + fld_5830.value + fld_5845.value + fld_pension_inc.value;
        fld_t2203_line58335836_credit = lowestRate * fld_t2203_line58335836.value;
        fld_t2203_DivCredit = fld_6152.value;
        fld_t2203_after_DivCredit = fld_6152.value + fld_t2203_line58335836_credit.value;
        fld_t2203_not_on_percent = 100.0 - percent;
        fld_t2203_line_tmp28
            = fld_t2203_after_DivCredit.value * fld_t2203_not_on_percent.value / 100.0;
    } else {
        for (CFloatField *line : {&fld_t2203_line58335836_credit,
                 &fld_t2203_DivCredit,
                 &fld_t2203_after_DivCredit,
                 &fld_t2203_line_tmp28,
                 &fld_foreign_taxcredit})
            line->value = 0.0;
        fld_t2203_not_on_percent.value = 0.0;
    }
    subtractFloored(fld_t2203_line_tmp29, fld_t2203_bc_53.value, fld_t2203_line_tmp28.value);
    subtractFloored(fld_after_T2036, fld_t2203_line_tmp29.value, fld_foreign_taxcredit.value);

    // Tax reduction: 521 less 3.56 % of the net income above 23,179; none from 37,814 on.
    constexpr double reductionRate = BCYear.taxReductionRate;
    constexpr double noReductionFrom = BCYear.noTaxReductionFrom;
    fld_basic_reduction = residentDailyShare(BCYear.taxReduction);
    fld_baseamt = residentDailyShare(BCYear.taxReductionThreshold);
    subtractFloored(fld_before_app_rate, fld_NetInc4Reduction.value, fld_baseamt.value);
    m_taxReductionRate = reductionRate;
    fld_before_tax_reduction = fld_before_app_rate.value * reductionRate;
    if (!m_bEmigrant && amountExceeds(noReductionFrom, fld_NetInc4Reduction.value)) {
        subtractFloored(
            fld_tax_reduction, fld_basic_reduction.value, fld_before_tax_reduction.value);
    } else {
        fld_tax_reduction = 0.0;
    }
    fld_tax_reduction_t2203 = fld_tax_reduction.value * percent / 100.0;
    subtractFloored(fld_after_tax_reduction, fld_after_T2036.value, fld_tax_reduction_t2203.value);
    subtractFloored(
        fld_after_logging_credit, fld_after_tax_reduction.value, fld_logging_credit.value);

    CalculatePoliticalCreditByWorkSheet();
    fld_polcredit = std::min(fld_polcredit.value, year().politicalCredit.maximum);
    subtractFloored(fld_after_pol_credit, fld_after_logging_credit.value, fld_polcredit.value);

    floorAtZero(fld_6045);
    floorAtZero(fld_6047);
    fld_emp_inv_credit
        = std::min(fld_6045.value + fld_6047.value, BCYear.employeeInvestmentCreditMaximum);
    subtractFloored(fld_after_emp_inv_credit, fld_after_pol_credit.value, fld_emp_inv_credit.value);
    return 0;
}

int TaxData_BC_Tax::CalculatePoliticalCreditByWorkSheet()
{
    floorAtZero(fld_6040);
    const TieredCredit::Step step = BCYear.row.politicalCredit.step(fld_6040.value);
    if (step.atMaximum) {
        fld_polcredit = step.credit;
        return 0;
    }
    m_polBracketFloor = step.from;
    m_polRate = step.rate;
    m_polBaseCredit = step.creditBelow;
    m_polExcess = step.above;
    m_polExcessCredit = step.product;
    // The chart's last line adds the credit below the band as the chart shows it.
    m_polCredit = m_polExcessCredit.value + m_polBaseCredit.value;
    fld_polcredit = m_polCredit.value;
    return 0;
}

int TaxData_BC_Tax::CalculateLine64()
{
    subtractFloored(fld_bc_tax, fld_after_emp_inv_credit.value, fld_6881.value);
    return 0;
}

void TaxData_BC_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(58175, fld_5817, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_adoption, param);
    NETFILE_DOLLAR_FIELD_Func(56350, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56420, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57800, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56490, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57870, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(58980, fld_5898, param);
    NETFILE_DOLLAR_FIELD_Func(57950, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154.value, param);
    NETFILE_DOLLAR_FIELD_Func(60400, fld_6040, param);
    NETFILE_DOLLARCENT_VALUE_Func(60450, fld_6045.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(60470, fld_6047.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68810, fld_6881.value, param);
}

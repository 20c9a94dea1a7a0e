#include "TaxData_T1032_New.h"

#include "FederalYear.h"
#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_T1032_New_tab1.h"
#include "TaxForm_T1032_New_tab2.h"
#include "TaxYear.h"
#include "Validators.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMonthsInYear = 12.0;
// The pensioner's age from which T4A box 128 and RCA payments qualify.
constexpr int kQualifyingAge = 65;

void floorAtZero(CFloatField &field)
{
    if (field.value < 0.0)
        field.value = 0.0;
}

} // namespace

TaxData_T1032_New::TaxData_T1032_New()
    : CTaxData_Form(Form::T1032)
{
    fld_Line27.setNDecimalsToSave(4);
    addFieldOldName("fld_68040", "fld_6804");
}

TaxData_T1032_New::~TaxData_T1032_New() = default;

void TaxData_T1032_New::ChangeToNewYearData(bool keepAll)
{
    CTaxData_Form::ChangeToNewYearData(keepAll);
    // The new year's months of marriage are the couple's to give again: a carried election asks
    // them afresh rather than starting them at the whole year a new form does.
    if (!keepAll)
        fld_68030 = 0.0;
}

// Each page is built when its tab is first shown.
int TaxData_T1032_New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T1032_New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1032_New_tab2>(2, this));
    return static_cast<int>(makers.size());
}

int TaxData_T1032_New::CalculateMaxSplitInc()
{
    keepCAPostCodeCanonical(fld_Postcode);
    keepCAPostCodeCanonical(fld_Postcode2);
    if (!fld_bOverwriteMonth.value || fld_68030.value > kMonthsInYear)
        fld_68030.value = kMonthsInYear;

    // Step 2, lines 1 to 17: eligible pension income.
    m_ws68020.Calculate();
    fld_68020.value = m_ws68020.fld_6802.value;
    fld_after_68025 = fld_68020.value - fld_68025.value;
    floorAtZero(fld_after_68025);
    fld_Line6.value = fld_after_68025.value;
    fld_Line7 = CurrentFederalYear.pensionSplitDefinedBenefitCeiling - fld_after_68025.value;
    floorAtZero(fld_Line7);
    // The page shows line 7 again in its outer column.
    fld_Line7_1.value = fld_Line7.value;
    fld_Line8.value = std::min(fld_68026.value, fld_Line7.value);
    fld_FromLine8.value = fld_Line8.value;
    fld_68025_1.value = fld_68025.value;
    fld_FromLine3.value = fld_after_68025.value;
    fld_Line12 = fld_after_68025.value + fld_Line8.value;
    fld_FromLine12.value = fld_Line12.value;
    fld_Line15 = CurrentFederalYear.pensionSplitDefinedBenefitCeiling - fld_Line12.value;
    floorAtZero(fld_Line15);
    fld_Line16.value = std::min(fld_68025.value, fld_Line15.value);
    fld_Line17 = fld_after_68025.value + fld_Line8.value + fld_Line16.value;

    // Step 3, lines 18 to 22: the share of the months together, half of it at most.
    fld_LineC_2.value = fld_Line17.value;
    fld_LineC_1.value = fld_Line17.value;
    fld_Line18_D = fld_68030.value / kMonthsInYear * fld_Line17.value;
    fld_FullSplitPension.value = fld_Line18_D.value;
    fld_MaxSplitPension = fld_FullSplitPension.value * 0.5;
    if (!fld_E_overwrite.value || fld_ElectedSplitAmt.value > fld_MaxSplitPension.value)
        fld_ElectedSplitAmt.value = fld_MaxSplitPension.value;
    fld_ws_MaxM = fld_ElectedSplitAmt.value - m_ws68020.fld_IneligiblePensionIncome.value;
    floorAtZero(fld_ws_MaxM);
    return 0;
}

int TaxData_T1032_New::CalculatePensionInc()
{
    fld_F68020.value = fld_68020.value;
    const double elected = fld_ElectedSplitAmt.value;
    if (isPositiveAmount(fld_Line8.value)) {
        // Lines 24 to 30: the RCA share of the split does not count as pension income.
        fld_ElectedAmt.value = elected;
        fld_ElectedAmt_1.value = elected;
        fld_FromLine17.value = fld_Line17.value;
        fld_FromLine8_2.value = fld_Line8.value;
        const double ratio = div(fld_Line8.value, fld_Line17.value, 0.0);
        fld_Line27.value = ratio;
        fld_Line29.value = ratio * elected;
        fld_Line30_J.value = elected - ratio * elected;
    } else {
        for (CFloatField *line : {&fld_ElectedAmt,
                 &fld_FromLine8_2,
                 &fld_FromLine17,
                 &fld_Line27,
                 &fld_ElectedAmt_1,
                 &fld_Line29})
            line->value = 0.0;
        fld_Line30_J = elected;
    }
    fld_PensionIncAmtPensioner = fld_F68020.value - fld_Line30_J.value;
    floorAtZero(fld_PensionIncAmtPensioner);
    fld_Line33_M.value = std::min({fld_ws_MaxM.value, elected, fld_Line30_J.value});
    fld_PensionIncAmtReceivingSpouse = fld_Line33_M.value + fld_LineL.value;
    return 0;
}

int TaxData_T1032_New::CalculateIncomeTax()
{
    fld_ElectedSplitAmt_1.value = fld_ElectedSplitAmt.value;
    fld_LineC_2.value = fld_Line17.value;
    if (fld_IsPensioner.value == Pensioner && !fld_6804_overwrite.value)
        fld_68040.value = m_taxOnPension;
    if (fld_68040.value > fld_Line17.value)
        fld_68040.value = fld_Line17.value;
    fld_68050 = div(fld_ElectedSplitAmt.value, fld_Line17.value, 0.0) * fld_68040.value;
    fld_68050_1.value = fld_68050.value;
    fld_68050_2.value = fld_68050.value;
    return 0;
}

int TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    fld_Line437Pensioner = fld_TaxPensioner.value - fld_68050.value;
    floorAtZero(fld_Line437Pensioner);
    fld_Line437Pensionee = fld_TaxPensionee.value + fld_68050.value;
    return 0;
}

double TaxData_T1032_New::getF5344()
{
    return m_ws68020.fld_IneligiblePensionIncome.value;
}

int TaxData_T1032_New::Validate(unsigned char, std::list<CString> &messages)
{
    const auto before = messages.size();
    const int role = fld_IsPensioner.value;
    if (isZeroAmount(fld_Line17.value) && role == Pensioner)
        messages.emplace_back(
            "Tax payer has no pension income to split with spouse. Please remove form T1032.");
    if (isZeroAmount(fld_ElectedSplitAmt.value))
        messages.emplace_back("Remove form T1032 if you don't elect to claim a pension income "
                              "split on page 1 of T1032.");
    const int pensionerAge = role == Pensioner ? m_ownAge : m_spouseAge;
    if ((isPositiveAmount(fld_68026.value) || isPositiveAmount(fld_68025.value))
        && pensionerAge < kQualifyingAge)
        messages.emplace_back("Field 68025/68026 cannot be claimed if the penison transferer is "
                              "under age 65 in tax year.");
    if (role == Transferee && m_spouseAge >= kQualifyingAge && m_ownAge < kQualifyingAge
        && !fld_LineM_review.value)
        messages.emplace_back(
            "Please review the note in part 2 of page 2, check the review checkbox.");
    const double pensionTotal = fld_68026.value + fld_68020.value + fld_68025.value;
    if (isPositiveAmount(fld_68040.value)
        && std::trunc(fld_68040.value) == std::trunc(pensionTotal))
        messages.emplace_back("Field 68040 cannot have same dollar amount as the sum of field "
                              "68020, 68025 and 68026.");
    return static_cast<int>(messages.size() - before);
}

void TaxData_T1032_New::Warning(std::list<CString> &messages)
{
    if (isPositiveAmount(fld_ElectedSplitAmt.value) && isZeroAmount(fld_68040.value))
        messages.emplace_back("Please confirm there is no income tax deducted for eligible "
                              "pension income in form T1032.\n\nDo you want to continue?");
}

void TaxData_T1032_New::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (isZeroAmount(fld_ElectedSplitAmt.value))
        return;
    NETFILE_DOLLAR_FIELD_Func(68020, fld_68020, param);
    NETFILE_DOLLAR_FIELD_Func(68025, fld_68025, param);
    if (amountsDiffer(fld_68030.value, kMonthsInYear))
        NETFILE_NUMERIC_VALUE_Func(68030, fld_68030.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68040, fld_68040.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68050, fld_68050.value, param);
    NETFILE_DOLLAR_FIELD_Func(68026, fld_68026, param);
}

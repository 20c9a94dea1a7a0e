#include "TaxData_RC269.h"

#include "FederalYear.h"
#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_RC269_tab1.h"
#include "TaxForm_RC269_tab2.h"

#include <algorithm>

TaxData_RC269::TaxData_RC269()
    : CTaxData_Form(Form::RC269)
{ }

TaxData_RC269::~TaxData_RC269() = default;

void TaxData_RC269::ChangeToNewYearData(bool keepAll)
{
    CTaxData_Form::ChangeToNewYearData(keepAll);
    // The new year's months are the person's to give again: a carried return asks them afresh
    // rather than starting them at the whole year a new form does.
    if (!keepAll)
        fld_cpp_months = 0.0;
}

// Each page is built when its tab is first shown.
int TaxData_RC269::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_RC269_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_RC269_tab2>(2, this));
    return static_cast<int>(makers.size());
}

int TaxData_RC269::Calculate01()
{
    calculatePartA();
    calculatePartB();
    calculatePensionAdjustment();
    return 0;
}

void TaxData_RC269::calculatePartA()
{
    const FederalYear::Cpp &cpp = CurrentFederalYear.cpp;
    const double maximumEarnings = cpp.maximumPensionableEarnings;
    const double basicExemption = cpp.basicExemption;
    const double contributionRate = cpp.employeeRate;
    const double monthsInYear = 12.0;

    // Line A: months count within their range; the maximum and the exemption are prorated by
    // them.
    fld_cpp_months.value = heldInRange(fld_cpp_months);
    const double earningsCap = fld_cpp_months.value * maximumEarnings / monthsInYear;
    fld_total_earning = fld_cpp_earning.value + fld_5118.value;
    if (fld_total_earning.value > earningsCap)
        fld_total_earning.value = earningsCap;
    fld_cpp_exempt.value = basicExemption * fld_cpp_months.value / monthsInYear;
    fld_after_exempt = fld_total_earning.value - fld_cpp_exempt.value;
    if (fld_after_exempt.value < 0.0) {
        fld_after_exempt.value = 0.0;
        fld_after_rate = 0.0;
    } else {
        fld_after_rate = fld_after_exempt.value * contributionRate;
    }
    fld_after_22215 = fld_S1_308.value + fld_22215.value;
    fld_after_308 = fld_after_rate.value - fld_after_22215.value;
    if (fld_after_308.value < 0.0)
        fld_after_308.value = 0.0;
    if (fld_5119.value > fld_5118.value)
        fld_5119.value = fld_5118.value;
    fld_5120.value = std::min(fld_5119.value, fld_after_308.value);
}

void TaxData_RC269::calculatePartB()
{
    const double compensationShare = 0.09;
    const double halfMoneyPurchaseLimit = CurrentFederalYear.moneyPurchaseLimit / 2.0;

    // Lines 2 and 3 repeat Part A's lines 12 and 13, as the page shows them.
    fld_Line12PartA.value = fld_5119.value;
    fld_Line13PartA.value = fld_5120.value;
    fld_partB_2 = fld_5119.value - fld_5120.value;
    if (fld_partB_2.value < 0.0)
        fld_partB_2.value = 0.0;
    fld_partB_3 = fld_partB_2.value + fld_5121.value;
    fld_partB_4 = compensationShare * fld_5122.value;
    fld_partB_5 = halfMoneyPurchaseLimit;
    fld_partB_6.value = std::min({fld_partB_3.value, fld_partB_4.value, fld_partB_5.value});
}

void TaxData_RC269::calculatePensionAdjustment()
{
    const double moneyPurchaseLimit = CurrentFederalYear.moneyPurchaseLimit;
    fld_partC_1 = 0.18 * fld_5122.value;
    fld_purchase_limit.value = moneyPurchaseLimit;
    fld_5123.value = std::min(moneyPurchaseLimit, fld_partC_1.value);
}

int TaxData_RC269::Validate(unsigned char, std::list<CString> &messages)
{
    const auto before = messages.size();
    const bool partA = isNonZeroAmount(fld_5119.value);
    const bool partB = isNonZeroAmount(fld_5121.value);
    if (isNonZeroAmount(fld_5118.value) != partA)
        messages.emplace_back("Field 51180 requires an amount in field 51190, and vice versa.");
    if (isZeroAmount(fld_5122.value) && (amountExceeds(fld_5119.value, fld_5120.value) || partB))
        messages.emplace_back("Field 51220 is required if there is a claim in field 51210, or "
                              "field 51190 is greater than field 51200.");
    if (isNonZeroAmount(fld_5122.value) && !partA && !partB)
        messages.emplace_back("Field 51220 requires an amount in field 51190 or field 51210.");
    if (isNonZeroAmount(fld_5123.value) && !partA && !partB)
        messages.emplace_back("Field 51230 requires an amount in field 51190 or field 51210.");
    return static_cast<int>(messages.size() - before);
}

void TaxData_RC269::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(51180, fld_5118, param);
    NETFILE_DOLLAR_FIELD_Func(51190, fld_5119, param);
    NETFILE_DOLLAR_FIELD_Func(51200, fld_5120, param);
    NETFILE_DOLLAR_FIELD_Func(51210, fld_5121, param);
    NETFILE_DOLLAR_FIELD_Func(51220, fld_5122, param);
    NETFILE_DOLLAR_FIELD_Func(51230, fld_5123, param);
}

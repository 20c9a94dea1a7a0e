#include "TaxData_T777New.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_T777New_tab1.h"
#include "TaxForm_T777New_tab2.h"

#include <algorithm>
#include <string>

TaxData_T777New::TaxData_T777New()
    : CTaxData_Form(Form::T777)
{ }

TaxData_T777New::~TaxData_T777New() = default;

namespace {

const int kAreaARows = 4;
const int kVehicles = 3;

CFloatField &amountOf(const CTaxData_Form &form, const char *stem, int row)
{
    return *dynamic_cast<CFloatField *>(form.FindField(stem + std::to_string(row)));
}

} // namespace

bool TaxData_T777New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T777New::ChangeToNewYearData(bool keepAll)
{
    double areaAClosing[kAreaARows];
    double vehicleCost[kVehicles];
    double vehicleClosing[kVehicles];
    for (int r = 1; r <= kAreaARows; ++r)
        areaAClosing[r - 1] = amountOf(*this, "fld_partA_10_", r).value;
    for (int r = 1; r <= kVehicles; ++r) {
        vehicleCost[r - 1] = amountOf(*this, "fld_partB_2_", r).value;
        vehicleClosing[r - 1] = amountOf(*this, "fld_partB_10_", r).value;
    }
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (keepAll)
        return;
    // The zero-emission rows 3 and 4 carry their balance like classes 8 and 10.
    for (int r = 1; r <= kAreaARows; ++r)
        amountOf(*this, "fld_partA_2_", r).value = areaAClosing[r - 1];
    for (int r = 1; r <= kVehicles; ++r) {
        amountOf(*this, "fld_partB_2_", r).value = vehicleCost[r - 1];
        amountOf(*this, "fld_partB_4_", r).value = vehicleClosing[r - 1];
    }
}

void TaxData_T777New::GetDisplayName(CString &name)
{
    name.Empty();
}

int TaxData_T777New::Calculate01()
{
    struct AreaAClass
    {
        const char *number;
        double rate;
    };
    const AreaAClass classes[kAreaARows] = {{"8", 0.2}, {"10", 0.3}, {"54", 0.3}, {"55", 0.4}};
    CStringField *classNumbers[kAreaARows]
        = {&fld_partA_1_1, &fld_partA_1_2, &fld_partA_1_3, &fld_partA_1_4};
    CBoolField *claimEntered[kAreaARows]
        = {&fld_CCA_overwrite_1, &fld_CCA_overwrite_2, &fld_CCA_overwrite_3, &fld_CCA_overwrite_4};
    for (int r = 1; r <= kAreaARows; ++r) {
        const AreaAClass &cls = classes[r - 1];
        classNumbers[r - 1]->value = cls.number;
        CFloatField &opening = amountOf(*this, "fld_partA_2_", r);
        CFloatField &additions = amountOf(*this, "fld_partA_3_", r);
        CFloatField &additionsAiip = amountOf(*this, "fld_partA_AdditionAIIP_", r);
        CFloatField &proceeds = amountOf(*this, "fld_partA_4_", r);
        CFloatField &afterChanges = amountOf(*this, "fld_partA_5_", r);
        CFloatField &proceedsReducingAiip = amountOf(*this, "fld_partA_DispReduceAIIP_", r);
        CFloatField &adjustmentAiip = amountOf(*this, "fld_partA_AdjAIIP_", r);
        CFloatField &halfYear = amountOf(*this, "fld_partA_6_", r);
        CFloatField &base = amountOf(*this, "fld_partA_7_", r);
        CFloatField &rate = amountOf(*this, "fld_partA_8_", r);
        CFloatField &claim = amountOf(*this, "fld_partA_9_", r);
        CFloatField &closing = amountOf(*this, "fld_partA_10_", r);
        additionsAiip.value = std::min(additionsAiip.value, additions.value);
        afterChanges = opening.value + additions.value - proceeds.value;
        proceedsReducingAiip
            = std::max(0.0, proceeds.value - additions.value + additionsAiip.value);
        adjustmentAiip.value = std::max(0.0, adjustmentAiip.value);
        halfYear = std::max(0.0, 0.5 * (additions.value - additionsAiip.value - proceeds.value));
        base = afterChanges.value + adjustmentAiip.value - halfYear.value;
        rate = cls.rate;
        const double maximum = cls.rate * base.value;
        if (!claimEntered[r - 1]->IsChecked() || claim.value > maximum)
            claim = maximum;
        closing = std::max(0.0, afterChanges.value - claim.value);
    }
    fld_1777 = fld_partA_9_1.value;

    CDateField *acquired[kVehicles] = {&fld_partB_1_1, &fld_partB_1_2, &fld_partB_1_3};
    CStringField *vehicleClasses[kVehicles] = {&fld_partB_3_1, &fld_partB_3_2, &fld_partB_3_3};
    CBoolField *aiip[kVehicles] = {&fld_ws_bAIIP_1, &fld_ws_bAIIP_2, &fld_ws_bAIIP_3};
    const int thisYear = 2023;
    const double vehicleRate = 0.3;
    double vehiclesClaim = 0.0;
    for (int r = 1; r <= kVehicles; ++r) {
        vehicleClasses[r - 1]->value = "10.1";
        const int year = acquired[r - 1]->value.isValid() ? acquired[r - 1]->value.year() : 0;
        CFloatField &opening = amountOf(*this, "fld_partB_4_", r);
        CFloatField &addition = amountOf(*this, "fld_partB_5_", r);
        CFloatField &proceeds = amountOf(*this, "fld_partB_6_", r);
        CFloatField &base = amountOf(*this, "fld_partB_7_", r);
        CFloatField &rate = amountOf(*this, "fld_partB_8_", r);
        CFloatField &claim = amountOf(*this, "fld_partB_9_", r);
        CFloatField &closing = amountOf(*this, "fld_partB_10_", r);
        const bool disposed = isPositiveAmount(proceeds.value);
        if (year < thisYear)
            base = disposed ? opening.value / 2.0 : opening.value;
        else if (year == thisYear) {
            // An accelerated vehicle's cost is tripled, then halved.
            const double share = aiip[r - 1]->IsChecked() ? 1.5 : 0.5;
            base = disposed ? 0.0 : share * addition.value;
        }
        rate = vehicleRate;
        claim.value = std::min(claim.value, vehicleRate * base.value);
        if (proceeds.value > 0.0)
            closing = 0.0;
        else if (year < thisYear)
            closing = opening.value - claim.value;
        else if (year == thisYear)
            closing = addition.value - claim.value;
        vehiclesClaim += claim.value;
    }
    fld_partB_9_4 = vehiclesClaim;
    fld_motor_7 = fld_partA_9_2.value + fld_partA_9_3.value + fld_partA_9_4.value + vehiclesClaim;

    fld_motor_2.value = std::max(fld_motor_2.value, fld_motor_1.value);
    fld_mileageRatio = div(fld_motor_1.value, fld_motor_2.value, 0.0);
    fld_motor_11 = fld_motor_3.value + fld_motor_4.value + fld_motor_5.value + fld_motor_6.value
        + fld_motor_7.value + fld_motor_8.value + fld_motor_9.value + fld_motor_10.value;
    fld_MotorEmpPortion = fld_mileageRatio.value * fld_motor_11.value;
    fld_AllowableMotorExp = std::max(0.0, fld_MotorEmpPortion.value - fld_motor_13.value);
    fld_3 = fld_AllowableMotorExp.value;
    fld_4 = 0.5 * fld_4a.value;
    const double toolsCap = 1000.0;
    fld_1770.value = std::min(fld_1770.value, toolsCap);

    fld_labour_elgbexp = fld_labour_reloc.value + fld_labour_trans.value + fld_labour_meal.value
        + fld_labour_lodge.value;
    fld_labour_HalfInc = 0.5 * fld_labour_EmpInc.value;
    fld_labour_Deduction = std::min(fld_labour_elgbexp.value, fld_labour_HalfInc.value);
    fld_labour_unused = fld_labour_elgbexp.value - fld_labour_Deduction.value;
    const double labourMobilityCap = 4000.0;
    fld_labour_claim = std::min(fld_labour_Deduction.value, labourMobilityCap);
    fld_1771 = fld_labour_claim.value;

    fld_after_9973 = fld_1.value + fld_2.value + fld_3.value + fld_4.value + fld_5.value
        + fld_6.value + fld_7.value + fld_8.value + fld_1770.value + fld_9.value + fld_1771.value
        + fld_1776.value + fld_1777.value + fld_9973.value;

    fld_home_6 = fld_home_1.value + fld_home_2.value + fld_home_3.value + fld_home_4.value
        + fld_home_5.value;
    fld_home_8 = fld_home_6.value * fld_ws_busi_pcnt.value / 100.0;
    fld_home_10 = fld_home_8.value + fld_home_9.value;
    if (!fld_ws_overwrite_11.IsChecked())
        fld_home_11 = m_dEmploymentIncome;
    fld_home_12.value = std::max(fld_home_12.value, fld_after_9973.value);
    fld_home_13 = std::max(0.0, fld_home_11.value - fld_home_12.value);
    fld_homeUnused = std::max(0.0, fld_home_10.value - fld_home_13.value);
    fld_homeExpense = std::min(fld_home_10.value, fld_home_13.value);
    fld_9945 = fld_homeExpense.value;
    fld_9368 = fld_after_9973.value + fld_9945.value;
    return 0;
}

int TaxData_T777New::Validate(unsigned char, std::list<CString> &messages)
{
    if (!isZeroAmount(fld_9368.value))
        return 0;
    messages.push_back("Total claimable expense is 0, please remove this form from tax return.");
    return 1;
}

void TaxData_T777New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    struct Line
    {
        int code;
        CFloatField TaxData_T777New::*field;
    };
    static const Line lines[] = {
        {8862, &TaxData_T777New::fld_1},
        {8520, &TaxData_T777New::fld_2},
        {9281, &TaxData_T777New::fld_3},
        {8523, &TaxData_T777New::fld_4},
        {9200, &TaxData_T777New::fld_5},
        {8910, &TaxData_T777New::fld_6},
        {8810, &TaxData_T777New::fld_7},
        {9270, &TaxData_T777New::fld_8},
        {1770, &TaxData_T777New::fld_1770},
        {9131, &TaxData_T777New::fld_9},
        {1771, &TaxData_T777New::fld_1771},
        {1776, &TaxData_T777New::fld_1776},
        {1777, &TaxData_T777New::fld_1777},
        {9973, &TaxData_T777New::fld_9973},
        {9945, &TaxData_T777New::fld_9945},
        {9368, &TaxData_T777New::fld_9368},
    };
    for (const Line &line : lines)
        NETFILE_DOLLAR_FIELD_Func(line.code, this->*line.field, param);
}

// Each page is built when its tab is first shown.
int TaxData_T777New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T777New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T777New_tab2>(2, this));
    return static_cast<int>(makers.size());
}

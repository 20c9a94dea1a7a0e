#include "TaxData_Sch7.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch7_tab1.h"
#include "TaxForm_Sch7_tab2.h"
#include "TaxForm_Sch7_tab3.h"

#include <algorithm>

namespace {

// Stores 0 in a field that came out negative.
void floorAtZero(CFloatField &field)
{
    if (field.value < 0.0)
        field.value = 0.0;
}

} // namespace

TaxData_Sch7::TaxData_Sch7()
    : CTaxData_Form(Form::SCH7)
{
    addFieldOldName("fld_Unused", "fld_14");
}

TaxData_Sch7::~TaxData_Sch7() = default;

// Each page is built when its tab is first shown.
int TaxData_Sch7::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch7_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch7_tab2>(2, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_Sch7_tab3>(3, this));
    return static_cast<int>(makers.size());
}

bool TaxData_Sch7::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositiveAmount(fld_Unused.value);
}

void TaxData_Sch7::ChangeToNewYearData(bool keepAll)
{
    const double unused = fld_Unused.value;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1.value = unused;
}

int TaxData_Sch7::Calculate01()
{
    for (CFloatField *typed : {&fld_1, &fld_2, &fld_spouse_2, &fld_3, &fld_spouse_3})
        floorAtZero(*typed);

    // Part A: lines 2 to 6.
    fld_2_total = fld_spouse_2.value + (fld_2.value + fld_prpp_2.value);
    fld_3_total = fld_3.value + fld_prpp_3.value + fld_spouse_3.value;
    fld_245 = fld_2_total.value + fld_3_total.value;
    fld_5 = fld_1.value + fld_245.value;
    fld_TotalContr.value = fld_5.value;

    // Lines 7 to 10: repayments come out of the contributions, HBP first.
    floorAtZero(fld_246);
    if (fld_246.value > fld_5.value)
        fld_246.value = fld_5.value;
    floorAtZero(fld_262);
    if (fld_262.value > fld_5.value - fld_246.value)
        fld_262.value = fld_5.value - fld_246.value;
    fld_TotalRepayment = fld_262.value + fld_246.value;
    fld_ContriAvail = fld_5.value - fld_TotalRepayment.value;
    floorAtZero(fld_ContriAvail);

    // Lines 11 to 17: the limit less the employer's PRPP contributions.
    floorAtZero(fld_10);
    fld_After_PRPPAmt = fld_10.value - fld_PRPPAmt.value;
    floorAtZero(fld_After_PRPPAmt);
    fld_rrsp_avail1.value = fld_ContriAvail.value;
    floorAtZero(fld_240);
    fld_rrsp_avail2 = fld_ContriAvail.value - fld_240.value;
    floorAtZero(fld_rrsp_avail2);
    fld_rrsp_avail3.value = std::min(fld_After_PRPPAmt.value, fld_rrsp_avail2.value);

    // Line 18: a typed amount survives only under the overwrite box and up to line 17.
    if (!(fld_overwrite_13.value && fld_after_240.value <= fld_rrsp_avail3.value))
        fld_after_240.value = fld_rrsp_avail3.value;
    floorAtZero(fld_after_240);

    // Lines 19 to 23.
    fld_b4_20800 = fld_after_240.value + fld_240.value;
    fld_208.value = std::max(0.0, std::min(fld_ContriAvail.value, fld_b4_20800.value));
    fld_cont_avail.value = fld_ContriAvail.value;
    fld_rrsp_dedt.value = fld_208.value;
    fld_Unused = fld_ContriAvail.value - fld_208.value;
    floorAtZero(fld_Unused);
    return 0;
}

int TaxData_Sch7::Validate(unsigned char, std::list<CString> &messages)
{
    const auto before = messages.size();
    if (amountExceeds(fld_240.value, fld_208.value))
        messages.emplace_back("Field 24640 cannot be greater than field 20800.");
    if (amountExceeds(fld_TotalRepayment.value, fld_5.value))
        messages.emplace_back(
            "Filed 24600 plus Field 26200 cannot exceed total contribution at line 5.");
    return static_cast<int>(messages.size() - before);
}

void TaxData_Sch7::Warning(std::list<CString> &messages)
{
    const double unusedWorthConfirming = 2000.0;
    if (amountExceeds(fld_1.value, unusedWorthConfirming)) {
        messages.push_back(CString(
            QStringLiteral("Please confirm that unused RRSP amount from previous years at line 1 "
                           "of Schedule 7 is $%1. Unused RRSP is NOT RRSP limit for the tax year.")
                .arg(formatMoney(fld_1.value))));
    }
    if (isPositiveAmount(fld_ContriAvail.value) && isZeroAmount(fld_208.value))
        messages.emplace_back("Please confirm RRSP limit at line 11 of schedule 7 is zero, which "
                              "prevents you claiming RRSP deduction at line 20800 in T1.");
}

void TaxData_Sch7::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(24500, fld_245, param);
    NETFILE_DOLLAR_FIELD_Func(24600, fld_246, param);
    NETFILE_DOLLAR_FIELD_Func(24620, fld_262, param);
    NETFILE_DOLLAR_FIELD_Func(24640, fld_240, param);
    NETFILE_DOLLAR_FIELD_Func(24700, fld_247, param);
    if (fld_259.value)
        NETFILE_NUMERIC_VALUE_Func(25900, 1, param);
    NETFILE_DOLLAR_FIELD_Func(26300, fld_263, param);
    if (fld_264.value)
        NETFILE_NUMERIC_VALUE_Func(26400, 1, param);
    NETFILE_DOLLAR_FIELD_Func(26700, fld_267, param);
}

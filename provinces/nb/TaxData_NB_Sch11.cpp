#include "TaxData_NB_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "ProvincialSch11Data.h"
#include "TaxForm_NB_Sch11_tab1.h"

#include <algorithm>

TaxData_NB_Sch11::TaxData_NB_Sch11()
    : CTaxData_Form(Form::NB_S11)
{
    registerField(fld_1, "fld_1");
    registerField(fld_59140, "fld_59140");
    registerField(fld_TotalTuition, "fld_TotalTuition");
    registerField(fld_AdjTaxInc, "fld_AdjTaxInc");
    registerField(fld_MiscCredit, "fld_MiscCredit");
    registerField(fld_AfterMiscCredit, "fld_AfterMiscCredit");
    registerField(fld_UnusedAmtForYear, "fld_UnusedAmtForYear");
    registerField(fld_CreditUnapplied, "fld_CreditUnapplied");
    registerField(fld_AmtForYear, "fld_AmtForYear");
    registerField(fld_58560, "fld_58560");
    registerField(fld_TotalTuition_1, "fld_TotalTuition_1");
    registerField(fld_58560_1, "fld_58560_1");
    registerField(fld_TuitionUnused, "fld_TuitionUnused");
    registerField(fld_59140UnderMax, "fld_59140UnderMax");
    registerField(fld_AmtForYear_1, "fld_AmtForYear_1");
    registerField(fld_MaxTransfer, "fld_MaxTransfer");
    registerField(fld_59200, "fld_59200");
    registerField(fld_CarryOver, "fld_CarryOver");
    // Older return files stored the carry-forward as line 21.
    addFieldOldName("fld_CarryOver", "fld_21");
}

TaxData_NB_Sch11::~TaxData_NB_Sch11() = default;

int TaxData_NB_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_NB_Sch11_tab1>(makers, this);
}

bool TaxData_NB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositiveAmount(fld_CarryOver.value);
}

void TaxData_NB_Sch11::ChangeToNewYearData(bool keepAll)
{
    ProvincialSch11Data::rollOver(*this, fld_1, fld_CarryOver, keepAll);
}

void TaxData_NB_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

int TaxData_NB_Sch11::Calculate01()
{
    constexpr double transferMaximum = 5000.0;
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_TotalTuition = fld_1.value + fld_59140.value;
    fld_AfterMiscCredit = std::max(fld_AdjTaxInc.value - fld_MiscCredit.value, 0.0);
    fld_UnusedAmtForYear = std::min(fld_1.value, fld_AfterMiscCredit.value);
    fld_CreditUnapplied = fld_AfterMiscCredit.value - fld_UnusedAmtForYear.value;
    fld_AmtForYear = std::min(fld_59140.value, fld_CreditUnapplied.value);
    fld_58560 = fld_AmtForYear.value + fld_UnusedAmtForYear.value;
    fld_58560_1 = fld_58560.value;
    fld_TotalTuition_1 = fld_TotalTuition.value;
    fld_TuitionUnused = fld_TotalTuition.value - fld_58560.value;
    fld_59140UnderMax = std::min(fld_59140.value, transferMaximum);
    fld_AmtForYear_1 = fld_AmtForYear.value;
    fld_MaxTransfer = std::max(fld_59140UnderMax.value - fld_AmtForYear.value, 0.0);
    fld_59200 = std::clamp(fld_59200.value, 0.0, fld_MaxTransfer.value);
    fld_CarryOver = fld_TuitionUnused.value - fld_59200.value;
    return 0;
}

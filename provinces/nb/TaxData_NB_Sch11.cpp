#include "TaxData_NB_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_NB_Sch11_tab1.h"

#include <algorithm>

TaxData_NB_Sch11::TaxData_NB_Sch11()
    : ProvincialSch11Form(Form::NB_S11)
{
    // Older return files stored the carry-forward as line 21.
    addFieldOldName("fld_CarryOver", "fld_21");
    setCarryForwardLines(fld_1, fld_CarryOver, nullptr);
}

TaxData_NB_Sch11::~TaxData_NB_Sch11() = default;

int TaxData_NB_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_NB_Sch11_tab1>(makers, this);
}

int TaxData_NB_Sch11::Calculate01()
{
    fld_1.value = std::max(fld_1.value, 0.0);
    const TuitionClaim lines = tuitionClaim(
        fld_1.value, fld_59140.value, fld_AdjTaxInc.value, fld_MiscCredit.value, fld_59200.value);
    fld_TotalTuition = lines.total;
    fld_AfterMiscCredit = lines.room;
    fld_UnusedAmtForYear = lines.claimedEarlier;
    fld_CreditUnapplied = lines.roomLeft;
    fld_AmtForYear = lines.claimedThisYear;
    fld_58560 = lines.claimed;
    fld_58560_1 = lines.claimed;
    fld_TotalTuition_1 = lines.total;
    fld_TuitionUnused = lines.unused;
    fld_59140UnderMax = lines.transferable;
    fld_AmtForYear_1 = lines.claimedThisYear;
    fld_MaxTransfer = lines.transferRoom;
    fld_59200 = lines.transfer;
    fld_CarryOver = lines.carriedForward;
    return 0;
}

#include "TaxData_YT_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_YT_Sch11_tab1.h"

#include <algorithm>

TaxData_YT_Sch11::TaxData_YT_Sch11()
    : ProvincialSch11Form(Form::YT_S11)
{
    // Older return files name the last two lines by number.
    addFieldOldName("fld_transfer", "fld_20");
    addFieldOldName("fld_carry", "fld_21");
    setCarryForwardLines(fld_1, fld_carry, &fld_transfer);
}

TaxData_YT_Sch11::~TaxData_YT_Sch11() = default;

int TaxData_YT_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_YT_Sch11_tab1>(makers, this);
}

int TaxData_YT_Sch11::Calculate01()
{
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_59140 = std::max(fld_sch11_line2.value + fld_sch11_line7.value, 0.0);
    const TuitionClaim lines = tuitionClaim(
        fld_1.value, fld_59140.value, fld_TaxInc.value, fld_FromYT428.value, fld_transfer.value);
    fld_6 = lines.total;
    fld_UnusedMax = lines.room;
    fld_10 = lines.claimedEarlier;
    fld_UnusedLeft = lines.roomLeft;
    fld_NewClaim = lines.claimedThisYear;
    fld_TotalClaim = lines.claimed;
    fld_14 = lines.total;
    fld_15 = lines.claimed;
    fld_16 = lines.unused;
    fld_17 = lines.transferable;
    fld_18 = lines.claimedThisYear;
    fld_19 = lines.transferRoom;
    fld_transfer = lines.transfer;
    fld_carry = lines.carriedForward;
    return 0;
}

#include "TaxData_YT_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_YT_Sch11_tab1.h"

#include <algorithm>

TaxData_YT_Sch11::TaxData_YT_Sch11()
    : ProvincialSch11Form(Form::YT_S11)
{
    registerField(fld_1, "fld_1");
    registerField(fld_sch11_line2, "fld_sch11_line2");
    registerField(fld_sch11_line7, "fld_sch11_line7");
    registerField(fld_59140, "fld_59140");
    registerField(fld_6, "fld_6");
    registerField(fld_TaxInc, "fld_TaxInc");
    registerField(fld_FromYT428, "fld_FromYT428");
    registerField(fld_UnusedMax, "fld_UnusedMax");
    registerField(fld_10, "fld_10");
    registerField(fld_UnusedLeft, "fld_UnusedLeft");
    registerField(fld_NewClaim, "fld_NewClaim");
    registerField(fld_TotalClaim, "fld_TotalClaim");
    registerField(fld_14, "fld_14");
    registerField(fld_15, "fld_15");
    registerField(fld_16, "fld_16");
    registerField(fld_17, "fld_17");
    registerField(fld_18, "fld_18");
    registerField(fld_19, "fld_19");
    registerField(fld_transfer, "fld_transfer");
    registerField(fld_carry, "fld_carry");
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

#include "TaxData_YT_Sch11.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "ProvincialSch11Data.h"
#include "TaxForm_YT_Sch11_tab1.h"

#include <algorithm>

TaxData_YT_Sch11::TaxData_YT_Sch11()
    : CTaxData_Form(Form::YT_S11)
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
}

TaxData_YT_Sch11::~TaxData_YT_Sch11() = default;

int TaxData_YT_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_YT_Sch11_tab1>(makers, this);
}

bool TaxData_YT_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositiveAmount(fld_carry.value);
}

void TaxData_YT_Sch11::ChangeToNewYearData(bool keepAll)
{
    ProvincialSch11Data::rollOver(*this, fld_1, fld_carry, keepAll);
}

void TaxData_YT_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_transfer, param);
}

int TaxData_YT_Sch11::Calculate01()
{
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_59140 = std::max(fld_sch11_line2.value + fld_sch11_line7.value, 0.0);
    fld_6 = fld_59140.value + fld_1.value;
    fld_UnusedMax = std::max(fld_TaxInc.value - fld_FromYT428.value, 0.0);
    fld_10 = std::min(fld_1.value, fld_UnusedMax.value);
    fld_UnusedLeft = fld_UnusedMax.value - fld_10.value;
    fld_NewClaim = std::min(fld_59140.value, fld_UnusedLeft.value);
    fld_TotalClaim = fld_NewClaim.value + fld_10.value;
    fld_14 = fld_6.value;
    fld_15 = fld_TotalClaim.value;
    fld_16 = fld_14.value - fld_15.value;
    constexpr double transferLimit = 5000.0;
    fld_17 = std::min(fld_59140.value, transferLimit);
    fld_18 = fld_NewClaim.value;
    fld_19 = std::max(fld_17.value - fld_18.value, 0.0);
    fld_transfer = std::min(std::max(fld_transfer.value, 0.0), fld_19.value);
    fld_carry = fld_16.value - fld_transfer.value;
    return 0;
}

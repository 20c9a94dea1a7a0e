#include "TaxData_AB_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_AB_Sch11_tab1.h"

TaxData_AB_Sch11::TaxData_AB_Sch11()
    : ProvincialSch11Form(Form::AB_S11)
{
    setCarryForwardLines(fld_1, fld_21, nullptr);
}

TaxData_AB_Sch11::~TaxData_AB_Sch11() = default;

int TaxData_AB_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_AB_Sch11_tab1>(makers, this);
}

int TaxData_AB_Sch11::Calculate01()
{
    const CarryForward lines = carryForward(fld_1.value, fld_7.value, fld_8.value);
    fld_1 = lines.opening;
    fld_9 = lines.room;
    fld_13 = lines.claimed;
    fld_14 = lines.available;
    fld_15 = lines.claimedAgain;
    fld_21 = lines.carriedForward;
    return 0;
}

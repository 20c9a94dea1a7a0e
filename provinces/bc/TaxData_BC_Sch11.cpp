#include "TaxData_BC_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_BC_Sch11_tab1.h"

#include <algorithm>

TaxData_BC_Sch11::TaxData_BC_Sch11()
    : ProvincialSch11Form(Form::BC_S11)
{
    setCarryForwardLines(fld_1, fld_21, &fld_20);
}

TaxData_BC_Sch11::~TaxData_BC_Sch11() = default;

int TaxData_BC_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_BC_Sch11_tab1>(makers, this);
}

int TaxData_BC_Sch11::Calculate01()
{
    fld_1 = std::max(fld_1.value, 0.0);
    fld_2 = std::max(fld_2.value, 0.0);
    writeNumberedLines(
        *this, tuitionClaim(fld_1.value, fld_2.value, fld_7.value, fld_8.value, fld_20.value));
    return 0;
}

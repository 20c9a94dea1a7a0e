#include "TaxData_BC_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_BC_Sch11_tab1.h"

#include <algorithm>

TaxData_BC_Sch11::TaxData_BC_Sch11()
    : ProvincialSch11Form(Form::BC_S11)
{
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_6, "fld_6");
    registerField(fld_7, "fld_7");
    registerField(fld_8, "fld_8");
    registerField(fld_9, "fld_9");
    registerField(fld_10, "fld_10");
    registerField(fld_11, "fld_11");
    registerField(fld_12, "fld_12");
    registerField(fld_13, "fld_13");
    registerField(fld_14, "fld_14");
    registerField(fld_15, "fld_15");
    registerField(fld_16, "fld_16");
    registerField(fld_17, "fld_17");
    registerField(fld_18, "fld_18");
    registerField(fld_19, "fld_19");
    registerField(fld_20, "fld_20");
    registerField(fld_21, "fld_21");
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

#include "TaxData_ON_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_Sch11_tab1.h"

TaxData_ON_Sch11::TaxData_ON_Sch11()
    : ProvincialSch11Form(Form::ON_S11)
{
    setCarryForwardLines(fld_1, fld_16, nullptr);
}

TaxData_ON_Sch11::~TaxData_ON_Sch11() = default;

int TaxData_ON_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_ON_Sch11_tab1>(makers, this);
}

int TaxData_ON_Sch11::Calculate01()
{
    writeNumberedLines(*this, carryForward(fld_1.value, fld_7.value, fld_8.value));
    return 0;
}

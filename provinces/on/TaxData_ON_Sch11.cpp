#include "TaxData_ON_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_Sch11_tab1.h"

#include <algorithm>

TaxData_ON_Sch11::TaxData_ON_Sch11()
    : CTaxData_Form(Form::ON_S11)
{
    registerField(fld_1, "fld_1");
    registerField(fld_7, "fld_7");
    registerField(fld_8, "fld_8");
    registerField(fld_9, "fld_9");
    registerField(fld_10, "fld_10");
    registerField(fld_14, "fld_14");
    registerField(fld_15, "fld_15");
    registerField(fld_16, "fld_16");
}

TaxData_ON_Sch11::~TaxData_ON_Sch11() = default;

int TaxData_ON_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_ON_Sch11_tab1>(makers, this);
}

int TaxData_ON_Sch11::Calculate01()
{
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_9.value = std::max(fld_7.value - fld_8.value, 0.0);
    fld_10 = std::min(fld_9.value, fld_1.value);
    fld_14 = fld_1.value;
    fld_15 = fld_10.value;
    fld_16 = fld_14.value - fld_15.value;
    return 0;
}

bool TaxData_ON_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositiveAmount(fld_16.value);
}

void TaxData_ON_Sch11::ChangeToNewYearData(bool keepAll)
{
    const double carryForward = fld_16.value;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1 = carryForward;
}

void TaxData_ON_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

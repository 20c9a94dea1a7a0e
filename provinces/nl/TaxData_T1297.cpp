#include "TaxData_T1297.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_T1297_tab1.h"

TaxData_T1297::TaxData_T1297()
    : NLInvestmentCreditForm(Form::T1297)
{
    setLines(fld_61740, fld_6183, fld_6184, fld_6185, fld_unused_credit_forward);
}

TaxData_T1297::~TaxData_T1297() = default;

int TaxData_T1297::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1297_tab1>(makers, this);
}

void TaxData_T1297::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(61740, fld_61740, param);
    NETFILE_DOLLARCENT_VALUE_Func(61830, fld_6183.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61840, fld_6184.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61850, fld_6185.value, param);
}

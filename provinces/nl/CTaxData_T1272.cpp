#include "CTaxData_T1272.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_T1272_tab1.h"

CTaxData_T1272::CTaxData_T1272()
    : NLInvestmentCreditForm(Form::T1272)
{
    setLines(fld_6177, fld_6178, fld_6179, fld_6180, fld_unused_credit_forward);
}

CTaxData_T1272::~CTaxData_T1272() = default;

int CTaxData_T1272::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1272_tab1>(makers, this);
}

void CTaxData_T1272::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLARCENT_VALUE_Func(61770, fld_6177.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61780, fld_6178.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61790, fld_6179.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61800, fld_6180.value, param);
}

#include "CTaxData_T1272.h"

#include "NLInvestmentCreditClaim.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_T1272_tab1.h"

CTaxData_T1272::CTaxData_T1272()
    : CTaxData_Form(Form::T1272)
{
    registerField(fld_6177, "fld_6177");
    registerField(fld_unused_credit, "fld_unused_credit");
    registerField(fld_total_credit, "fld_total_credit");
    registerField(fld_maxallowable_credit, "fld_maxallowable_credit");
    registerField(fld_line57_NLtax, "fld_line57_NLtax");
    registerField(fld_current_year_claim, "fld_current_year_claim");
    registerField(fld_total_credit_1, "fld_total_credit_1");
    registerField(fld_current_year_claim_1, "fld_current_year_claim_1");
    registerField(fld_unused_credit_available, "fld_unused_credit_available");
    registerField(fld_6178, "fld_6178");
    registerField(fld_6179, "fld_6179");
    registerField(fld_6180, "fld_6180");
    registerField(fld_total_credit_applied, "fld_total_credit_applied");
    registerField(fld_unused_credit_forward, "fld_unused_credit_forward");
}

CTaxData_T1272::~CTaxData_T1272() = default;

int CTaxData_T1272::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1272_tab1>(makers, this);
}

int CTaxData_T1272::Calculate01()
{
    NLInvestmentCreditClaim {fld_6177,
        fld_unused_credit,
        fld_total_credit,
        fld_maxallowable_credit,
        fld_line57_NLtax,
        fld_current_year_claim,
        fld_total_credit_1,
        fld_current_year_claim_1,
        fld_unused_credit_available,
        {&fld_6178, &fld_6179, &fld_6180},
        fld_total_credit_applied,
        fld_unused_credit_forward}
        .calculate();
    return 0;
}

void CTaxData_T1272::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLARCENT_VALUE_Func(61770, fld_6177.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61780, fld_6178.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61790, fld_6179.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61800, fld_6180.value, param);
}

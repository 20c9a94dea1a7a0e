#include "TaxData_T1297.h"

#include "NLInvestmentCreditClaim.h"
#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_T1297_tab1.h"

TaxData_T1297::TaxData_T1297()
    : CTaxData_Form(Form::T1297)
{
    registerField(fld_61740, "fld_61740");
    registerField(fld_unused_credit, "fld_unused_credit");
    registerField(fld_total_credit, "fld_total_credit");
    registerField(fld_maxallowable_credit, "fld_maxallowable_credit");
    registerField(fld_line57_NLtax, "fld_line57_NLtax");
    registerField(fld_current_year_claim, "fld_current_year_claim");
    registerField(fld_total_credit_1, "fld_total_credit_1");
    registerField(fld_current_year_claim_1, "fld_current_year_claim_1");
    registerField(fld_unused_credit_available, "fld_unused_credit_available");
    registerField(fld_6183, "fld_6183");
    registerField(fld_6184, "fld_6184");
    registerField(fld_6185, "fld_6185");
    registerField(fld_total_credit_applied, "fld_total_credit_applied");
    registerField(fld_unused_credit_forward, "fld_unused_credit_forward");
}

TaxData_T1297::~TaxData_T1297() = default;

int TaxData_T1297::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1297_tab1>(makers, this);
}

int TaxData_T1297::Calculate01()
{
    NLInvestmentCreditClaim {fld_61740,
        fld_unused_credit,
        fld_total_credit,
        fld_maxallowable_credit,
        fld_line57_NLtax,
        fld_current_year_claim,
        fld_total_credit_1,
        fld_current_year_claim_1,
        fld_unused_credit_available,
        {&fld_6183, &fld_6184, &fld_6185},
        fld_total_credit_applied,
        fld_unused_credit_forward}
        .calculate();
    return 0;
}

void TaxData_T1297::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(61740, fld_61740, param);
    NETFILE_DOLLARCENT_VALUE_Func(61830, fld_6183.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61840, fld_6184.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(61850, fld_6185.value, param);
}

#include "TaxData_LastYearAmounts.h"

#include "TaxForm_LastYearAmounts_tab1.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts()
    : CTaxData_Form(TaxWizard::LastYearAmounts)
{
    setObjectKind(KindInterview);
    registerField(fld_RRSP_limit, "fld_RRSP_limit");
    registerField(fld_RRSP_Unused, "fld_RRSP_Unused");
    registerField(fld_RRSP_HBPRepay, "fld_RRSP_HBPRepay");
    registerField(fld_RRSP_LLPRepay, "fld_RRSP_LLPRepay");
    registerField(fld_TuitionUnusedAmtFed, "fld_TuitionUnusedAmtFed");
    registerField(fld_TuitionUnusedAmtProv, "fld_TuitionUnusedAmtProv");
    registerField(fld_NetCapitalLoss, "fld_NetCapitalLoss");
    registerField(fld_Section31FarmLoss, "fld_Section31FarmLoss");
    registerField(fld_CloseDeferSecOptAmt, "fld_CloseDeferSecOptAmt");
}

TaxData_LastYearAmounts::~TaxData_LastYearAmounts() = default;

int TaxData_LastYearAmounts::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_LastYearAmounts_tab1(1, this, parent));
    return 1;
}

#include "TaxData_Sch12_MultigHomeReno.h"

#include "MathUtils.h"
#include "TaxForm_Sch12_MultigHomeReno_tab1.h"

#include <algorithm>

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno()
    : CTaxData_Form(Form::SCH12_MHRTC)
{ }

int TaxData_Sch12_MultigHomeReno::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_Sch12_MultigHomeReno_tab1(1, this, owner));
    return 1;
}

int TaxData_Sch12_MultigHomeReno::Calculate01()
{
    creditWorked = std::clamp(fld_EligibleExpenses.value, 0.0, 50000.0) * 0.15;
    fld_45355 = refusal.IsEmpty() ? creditWorked : 0.0;
    return 0;
}

CString TaxData_Sch12_MultigHomeReno::creditRefused() const
{
    return isPositiveAmount(creditWorked) ? refusal : CString();
}

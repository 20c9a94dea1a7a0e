#include "TaxForm_Sch6_QC_tab2.h"

#include "Sch6RateDecimals.h"
#include "TaxData_Sch6.h"
#include "ui_TaxForm_Sch6_QC_tab2.h"

TaxForm_Sch6_QC_tab2::TaxForm_Sch6_QC_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch6_QC_tab2::AssociateFormData()
{
    if (!formAs<TaxData_Sch6>())
        return;
    showSch6RatesWithFourDecimals(this);
    bindByObjectName(this);
}

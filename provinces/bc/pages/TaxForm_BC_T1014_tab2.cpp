#include "TaxForm_BC_T1014_tab2.h"

#include "CTaxData_BC_T1014.h"
#include "ui_TaxForm_BC_T1014_tab2.h"

TaxForm_BC_T1014_tab2::TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_T1014_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_BC_T1014>())
        return;
    bindByObjectName(this);
}

#include "TaxForm_Sch8_14_tab5.h"

#include "TaxData_Sch8_14.h"
#include "ui_TaxForm_Sch8_14_tab5.h"

TaxForm_Sch8_14_tab5::TaxForm_Sch8_14_tab5(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch8_14_tab5::AssociateFormData()
{
    if (!formAs<TaxData_Sch8_14>())
        return;
    bindByObjectName(this);
}

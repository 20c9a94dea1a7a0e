#include "TaxForm_Sch8_14_tab3.h"

#include "TaxData_Sch8_14.h"
#include "ui_TaxForm_Sch8_14_tab3.h"

TaxForm_Sch8_14_tab3::TaxForm_Sch8_14_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch8_14_tab3::AssociateFormData()
{
    if (!formAs<TaxData_Sch8_14>())
        return;
    bindByObjectName(this);
}

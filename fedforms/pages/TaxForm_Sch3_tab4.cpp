#include "TaxForm_Sch3_tab4.h"

#include "CTaxData_Schedule_3.h"
#include "ui_TaxForm_Sch3_tab4.h"

TaxForm_Sch3_tab4::TaxForm_Sch3_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch3_tab4::AssociateFormData()
{
    if (!formAs<CTaxData_Schedule_3>())
        return;
    bindByObjectName(this);
}

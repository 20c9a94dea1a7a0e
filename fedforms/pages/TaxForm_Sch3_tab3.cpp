#include "TaxForm_Sch3_tab3.h"

#include "CTaxData_Schedule_3.h"
#include "ui_TaxForm_Sch3_tab3.h"

TaxForm_Sch3_tab3::TaxForm_Sch3_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch3_tab3::AssociateFormData()
{
    if (!formAs<CTaxData_Schedule_3>())
        return;
    bindByObjectName(this);
}

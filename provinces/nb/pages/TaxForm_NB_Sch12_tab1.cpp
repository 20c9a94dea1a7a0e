#include "TaxForm_NB_Sch12_tab1.h"

#include "StyledDateEdit.h"
#include "TaxData_NB_Sch12.h"
#include "ui_TaxForm_NB_Sch12_tab1.h"

TaxForm_NB_Sch12_tab1::TaxForm_NB_Sch12_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Sch12_tab1::AssociateFormData()
{
    if (!formAs<TaxData_NB_Sch12>())
        return;
    // The receipt dates are picked from a calendar; the wheel never moves focus onto them.
    for (StyledDateEdit *date : findChildren<StyledDateEdit *>()) {
        date->setCalendarPopup(true);
        date->setFocusPolicy(Qt::StrongFocus);
    }
    bindByObjectName(this);
}

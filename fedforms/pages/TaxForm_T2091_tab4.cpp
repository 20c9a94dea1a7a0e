#include "TaxForm_T2091_tab4.h"

#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab4.h"

TaxForm_T2091_tab4::TaxForm_T2091_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2091_tab4::TaxForm_T2091_tab4(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2091_tab4::AssociateFormData()
{
    if (!formAs<TaxData_T2091>())
        return;
    Ui::TaxForm_T2091_tab4 &ui = *m_ui;
    // Counts of years and months.
    for (DoubleLineEdit *count : {ui.fld_p2year2plus1,
             ui.fld_p2year5,
             ui.fld_p2year1,
             ui.fld_part3numofmonth,
             ui.fld_part3numofmonth2})
        count->m_nDecimals = 0;
    bindByObjectName(this);
}

#include "TaxForm_T2091_tab3.h"

#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab3.h"

TaxForm_T2091_tab3::TaxForm_T2091_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2091_tab3::TaxForm_T2091_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2091_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2091>())
        return;
    Ui::TaxForm_T2091_tab3 &ui = *m_ui;
    // Counts of years.
    for (DoubleLineEdit *years : {ui.fld_p1year1res,
             ui.fld_p1year2res,
             ui.fld_p1year3res,
             ui.fld_p1year4own,
             ui.fld_p1year5own,
             ui.fld_p1year6own})
        years->m_nDecimals = 0;
    bindByObjectName(this);
}

#include "TaxForm_MB_Credit_tab3.h"

#include "DoubleLineEdit.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab3.h"

TaxForm_MB_Credit_tab3::TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_Credit_tab3::AssociateFormData()
{
    if (!formAs<TaxData_MB_Credit>())
        return;
    Ui::TaxForm_MB_Credit_tab3 &ui = *m_ui;
    // Months rented at each address and their total (line 42) are whole numbers.
    for (DoubleLineEdit *months : {ui.fld_RentMonth_1,
             ui.fld_RentMonth_2,
             ui.fld_RentMonth_3,
             ui.fld_RentMonth_4,
             ui.fld_61167})
        months->m_nDecimals = 0;
    bindByObjectName(this);
}

#include "TaxForm_T776New_tab1.h"

#include "TaxData_T776New.h"
#include "ui_TaxForm_T776New_tab1.h"

TaxForm_T776New_tab1::TaxForm_T776New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T776New_tab1::TaxForm_T776New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T776New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T776New>())
        return;
    Ui::TaxForm_T776New_tab1 &ui = *m_ui;
    const int percentDecimals = 4;
    for (DoubleLineEdit *percent : {ui.fld_ownership_percent,
             ui.fld_coowner_percent_1,
             ui.fld_coowner_percent_2,
             ui.fld_coowner_percent_3,
             ui.fld_coowner_percent_4})
        percent->m_nDecimals = percentDecimals;
    // Filled before binding, so that filling writes no field.
    ui.fld_iprov->LoadProvs();
    ui.fld_iprov_preparer->LoadProvs();
    bindByObjectName(this);
}

#include "TaxForm_T2042New_CCA01.h"

#include "TaxData_T2042New.h"
#include "ui_TaxForm_T2042New_CCA01.h"

TaxForm_T2042New_CCA01::TaxForm_T2042New_CCA01(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(pageNumber, form, owner)
{ }

TaxForm_T2042New_CCA01::TaxForm_T2042New_CCA01(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(title, form, owner)
{ }

void TaxForm_T2042New_CCA01::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    Ui::TaxForm_T2042New_CCA01 &ui = *m_ui;
    const int percentDecimals = 4;
    for (DoubleLineEdit *rate : {ui.fld_rate_1, ui.fld_rate_2, ui.fld_rate_3, ui.fld_rate_4})
        rate->m_nDecimals = percentDecimals;
    bindByObjectName(this);
}

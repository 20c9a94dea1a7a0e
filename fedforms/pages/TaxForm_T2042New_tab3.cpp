#include "TaxForm_T2042New_tab3.h"

#include "TaxData_T2042New.h"
#include "ui_TaxForm_T2042New_tab3.h"

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2042New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    Ui::TaxForm_T2042New_tab3 &ui = *m_ui;
    const int percentDecimals = 4;
    for (DoubleLineEdit *percent : {ui.fld_usehome_personal_rate,
             ui.fld_coowner_percent_1,
             ui.fld_coowner_percent_2,
             ui.fld_coowner_percent_3,
             ui.fld_coowner_percent_4})
        percent->m_nDecimals = percentDecimals;
    // Filled before binding, so that filling writes no field.
    for (CT1ComboBox *province : {ui.fld_coowner_iprov_1,
             ui.fld_coowner_iprov_2,
             ui.fld_coowner_iprov_3,
             ui.fld_coowner_iprov_4})
        province->LoadProvs();
    bindByObjectName(this);
}

#include "TaxForm_T1DD_tab1.h"

#include "CT1ComboBox.h"
#include "CTaxData_T1DD.h"
#include "ui_TaxForm_T1DD_tab1.h"

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1DD_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T1DD>())
        return;
    // Filled before binding, so that filling writes no field. Who the request is for comes from
    // the T1 at each calculation: those widgets are disabled in the designer form, shown only.
    m_ui->fld_prov->LoadProvs();
    bindByObjectName(this);
}

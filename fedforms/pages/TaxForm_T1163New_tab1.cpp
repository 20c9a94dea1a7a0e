#include "TaxForm_T1163New_tab1.h"

#include "TaxData_T1163New.h"
#include "ui_TaxForm_T1163New_tab1.h"

TaxForm_T1163New_tab1::TaxForm_T1163New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1163New_tab1::TaxForm_T1163New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1163New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    // Filled before binding, so that filling writes no field.
    m_ui->fld_iContactProv->LoadProvs();
    m_ui->fld_farmsteadprov->LoadProvs();
    bindByObjectName(this);
}

#include "TaxForm_T1New_NB_tab1.h"

#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_NB_tab1.h"

TaxForm_T1New_NB_tab1::TaxForm_T1New_NB_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connectCommonButtons();
}

void TaxForm_T1New_NB_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    bindCommonForm();
    TaxForm_T1New_Page1_Base::AssociateFormData();
}

#include "TaxForm_T1163New_tab3.h"

#include "TaxData_T1163New.h"
#include "ui_TaxForm_T1163New_tab3.h"

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1163New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    // The calculation fills the point-of-sale row's description and code on every pass.
    m_ui->fld_qualifypur_spec_1->setReadOnly(true);
    m_ui->fld_qualifypur_code_1->setReadOnly(true);
    bindByObjectName(this);
}

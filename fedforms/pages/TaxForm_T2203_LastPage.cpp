#include "TaxForm_T2203_LastPage.h"

#include "TaxData_T2203.h"
#include "ui_TaxForm_T2203_LastPage.h"

TaxForm_T2203_LastPage::TaxForm_T2203_LastPage(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2203_LastPage::TaxForm_T2203_LastPage(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2203_LastPage::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T2203>());
    BaseTaxPage::AssociateFormData();
}

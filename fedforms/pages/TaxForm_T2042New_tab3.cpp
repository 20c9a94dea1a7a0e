#include "TaxForm_T2042New_tab3.h"

#include "StatementPartnerRows.h"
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
    preparePartnerRows(this);
    bindByObjectName(this);
}

void TaxForm_T2042New_tab3::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showPartnerRowsState(this);
}

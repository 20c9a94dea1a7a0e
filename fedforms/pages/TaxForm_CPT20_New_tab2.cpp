#include "TaxForm_CPT20_New_tab2.h"

#include "StringLineEdit.h"
#include "TaxData_CPT20_New.h"
#include "ui_TaxForm_CPT20_New_tab2.h"

TaxForm_CPT20_New_tab2::TaxForm_CPT20_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_CPT20_New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_CPT20_New>())
        return;
    bindByObjectName(this);
}

void TaxForm_CPT20_New_tab2::onFocussed(bool focussed, StringLineEdit *edit)
{
    // Through its mask Qt finishes an edit of the phone only when every digit is typed; a partly
    // typed number is kept all the same when the editor loses the focus.
    if (focussed || edit != m_ui->fld_SignPhone || edit->hasAcceptableInput())
        return;
    if (CField *field = storeString(edit))
        CalcFormData(field);
}

#include "TaxForm_MB_Credit_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab1.h"

TaxForm_MB_Credit_tab1::TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_Credit_tab1::AssociateFormData()
{
    if (!formAs<TaxData_MB_Credit>())
        return;
    // Lines 14 to 16 count claims, dependants and children.
    for (DoubleLineEdit *count : {m_ui->fld_6095, m_ui->fld_6097, m_ui->fld_6099})
        count->m_nDecimals = 0;
    bindByObjectName(this);
}

void TaxForm_MB_Credit_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    const auto *form = formAs<TaxData_MB_Credit>();
    const QStringList notes = form ? form->printedNotes() : QStringList();
    m_ui->lblClaimLeftToSpouse->setVisible(
        notes.contains(m_ui->lblClaimLeftToSpouse->objectName()));
}

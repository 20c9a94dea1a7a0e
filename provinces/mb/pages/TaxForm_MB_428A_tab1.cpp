#include "TaxForm_MB_428A_tab1.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_MB_428A.h"
#include "ui_TaxForm_MB_428A_tab1.h"

TaxForm_MB_428A_tab1::TaxForm_MB_428A_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_428A_tab1::AssociateFormData()
{
    if (!formAs<TaxData_MB_428A>())
        return;
    // Lines 7 to 9 count people.
    for (DoubleLineEdit *count : {m_ui->fld_60720, m_ui->fld_60740, m_ui->fld_60760})
        count->m_nDecimals = 0;
    // The calculation counts the dependants; a count is typed only over its overwrite box.
    letCountFollowOverwrite(m_ui->fld_60740_overwrite, m_ui->fld_60740);
    letCountFollowOverwrite(m_ui->fld_60760_overwrite, m_ui->fld_60760);
    bindByObjectName(this);
}

void TaxForm_MB_428A_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_60740_overwrite, m_ui->fld_60740);
    showCountAsOverwrite(m_ui->fld_60760_overwrite, m_ui->fld_60760);
}

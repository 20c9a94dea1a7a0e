#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(
    int page, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(page, form, owner)
{ }

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_NonResi_T1_Sch1_NonRefCredit::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui::TaxForm_NonResi_T1_Sch1_NonRefCredit &ui = *m_ui;

    // A count of children, not money.
    ui.fld_30499->m_nDecimals = 0;
    letCountFollowOverwrite(ui.fld_ws_30499_overwrite, ui.fld_30499);
    bindByObjectName(this);
}

void TaxForm_NonResi_T1_Sch1_NonRefCredit::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_ws_30499_overwrite, m_ui->fld_30499);
}

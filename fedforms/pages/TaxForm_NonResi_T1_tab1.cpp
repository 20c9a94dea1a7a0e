#include "TaxForm_NonResi_T1_tab1.h"

#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab1.h"

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(int page, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(page, form, owner)
{ }

void TaxForm_NonResi_T1_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui::TaxForm_NonResi_T1_tab1 &ui = *m_ui;

    // Filled before binding, so that filling writes no field.
    ui.fld_iProvSelfEmp->LoadProvs();

    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NonResi_T1_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    // The spouse income worksheet page comes with the worksheet work; until then nothing opens.
    if (id == 236)
        title = tr("Spouse Income Worksheet");
    return nullptr;
}

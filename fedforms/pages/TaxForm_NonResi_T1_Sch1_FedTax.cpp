#include "TaxForm_NonResi_T1_Sch1_FedTax.h"

#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "T1FedTaxWorksheets.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(
    int page, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(page, form, owner)
{ }

void TaxForm_NonResi_T1_Sch1_FedTax::AssociateFormData()
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    Ui::TaxForm_NonResi_T1_Sch1_FedTax &ui = *m_ui;

    struct ForwardLink
    {
        int line;
        DoubleLineEdit *edit;
        ENUMTYPE_FORM formId;
    };
    for (const ForwardLink &link : {ForwardLink {32300, ui.fld_323, Form::SCH11},
             ForwardLink {32600, ui.fld_326, Form::SCH2},
             ForwardLink {34900, ui.fld_349, Form::SCH9}}) {
        m_mapForwardInfo.insert({link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.formId, 1}});
        link.edit->setLineNumber(link.line);
        link.edit->setToolTip(getTooltip(link.line));
    }

    // The flag belongs to the disability worksheet; its own page ticks it.
    bindCheckBox(ui.fld_ws_31600_fld_ws316_claim, &t1->fld_ws_31600.fld_ws316_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NonResi_T1_Sch1_FedTax::getWorksheetEditDlg(int id, long, QString &)
{
    return T1FedTaxWorksheets::create(id, formAs<TaxData_T1New>(), this);
}

int TaxForm_NonResi_T1_Sch1_FedTax::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return T1FedTaxWorksheets::append(id, formAs<TaxData_T1New>(), this, pages);
}

#include "TaxForm_NonResi_T1_Sch1_FedTax.h"

#include "CMessageHandler.h"
#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WST1F31400_tab1.h"
#include "WST1F31600_tab1.h"
#include "WST1F32400_tab1.h"
#include "WST1F41300_tab1.h"
#include "WST1Logging_tab1.h"
#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"

namespace {
// The worksheet id of the logging tax credit, which has no line code of its own.
const int kLoggingWorksheet = 1000;
const int kPensionExtraSize = 100;
} // namespace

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
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return nullptr;
    switch (id) {
    case 31300:
        return new WSAdoptionExpense_tab1(&t1->fld_ws58330, t1, this);
    case 33099:
    case 33199:
        // Medical expenses are claimed in the wizard, not on a worksheet of this page.
        CMessageHandler::current()->information(this,
            tr("Medical Expense"),
            tr("Please go to Medical Expense page in Quillora Wizard section to claim medical "
               "expenses."));
        return nullptr;
    case kLoggingWorksheet:
        return new WST1Logging_tab1(&t1->fld_ws_logging, t1, this);
    case 31400: {
        // The pension worksheet needs more room than its page asks for.
        auto *pension = new WST1F31400_tab1(&t1->fld_ws_31400, t1, this);
        pension->m_nExtraWidth += kPensionExtraSize;
        pension->m_nExtraHeight += kPensionExtraSize;
        return pension;
    }
    case 31600:
        return new WST1F31600_tab1(&t1->fld_ws_31600, t1, this);
    case 32400:
        return new WST1F32400_tab1(&t1->fld_ws_32400, t1, this);
    case 41300:
        return new WST1F41300_tab1(&t1->fld_ws_41300, t1, this);
    default:
        return nullptr;
    }
}

int TaxForm_NonResi_T1_Sch1_FedTax::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1 || id != 31800)
        return static_cast<int>(pages.size());
    for (CWSDisabilityTransferAmtData *dependant : {&t1->fld_318_dep1,
             &t1->fld_318_dep2,
             &t1->fld_318_dep3,
             &t1->fld_318_dep4,
             &t1->fld_318_dep5})
        pages.push_back(new WS58480_DisabilityDepTransfer_tab1(dependant, t1, this));
    return static_cast<int>(pages.size());
}

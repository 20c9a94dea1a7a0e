#include "TaxForm_NonResi_T1_Sch1_FedTax.h"

#include "CMessageHandler.h"
#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_FedTax)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(
    int page, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(page, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_FedTax)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_FedTax::~TaxForm_NonResi_T1_Sch1_FedTax()
{
    delete m_ui;
}

void TaxForm_NonResi_T1_Sch1_FedTax::AssociateFormData()
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    Ui_TaxForm_NonResi_T1_Sch1_FedTax &ui = *m_ui;

    ui.fld_313->setLineNumber(31300);
    ui.fld_314->setLineNumber(31400);
    ui.fld_316->setLineNumber(31600);
    ui.fld_318->setLineNumber(31800);
    ui.fld_324->setLineNumber(32400);
    ui.fld_330->setLineNumber(33099);
    ui.fld_331->setLineNumber(33199);
    ui.fld_413->setLineNumber(41300);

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

    const QString medicalTip = tr("Enter the amounts from Medical Expense Wizard");
    ui.fld_330->setToolTip(medicalTip);
    ui.fld_331->setToolTip(medicalTip);

    // Table order, top to bottom; the check boxes at their rows.
    for (DoubleLineEdit *edit : {ui.fld_from_subtotal,
             ui.fld_308,
             ui.fld_310,
             ui.fld_312,
             ui.fld_317,
             ui.fld_375,
             ui.fld_376,
             ui.fld_378})
        bindAmount(edit);
    bindCheckBox(ui.fld_ws_b31220);
    bindAmount(ui.fld_31220);
    bindCheckBox(ui.fld_ws_b31240);
    bindAmount(ui.fld_31240);
    for (DoubleLineEdit *edit : {ui.fld_CAN_emp_amt,
             ui.fld_31270,
             ui.fld_31285,
             ui.fld_313,
             ui.fld_31350,
             ui.fld_after_31350})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_after_31350_1, &t1->fld_after_31350);
    bindAmount(ui.fld_314);
    // The flag belongs to the disability worksheet; its own page ticks it.
    bindCheckBox(ui.fld_ws_31600_fld_ws316_claim, &t1->fld_ws_31600.fld_ws316_claim);
    for (DoubleLineEdit *edit : {ui.fld_316,
             ui.fld_318,
             ui.fld_319,
             ui.fld_323,
             ui.fld_324,
             ui.fld_326,
             ui.fld_330,
             ui.fld_330_a,
             ui.fld_330_b,
             ui.fld_331,
             ui.fld_332})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_332_1, &t1->fld_332);
    for (DoubleLineEdit *edit : {ui.fld_335, ui.fld_338, ui.fld_349, ui.fld_350})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_9, &t1->fld_9);
    bindAmount(ui.fld_40424);
    bindAmountDisplay(ui.fld_40400, &t1->fld_40400);
    for (DoubleLineEdit *edit : {ui.fld_350Maybe, ui.fld_40425, ui.fld_40427, ui.fld_b4_429})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_b4_429_1, &t1->fld_b4_429);
    for (DoubleLineEdit *edit : {ui.fld_429,
             ui.fld_nonresi_surtax,
             ui.fld_nonresi_surtax_after,
             ui.fld_405,
             ui.fld_406,
             ui.fld_409,
             ui.fld_410,
             ui.fld_412,
             ui.fld_413,
             ui.fld_414,
             ui.fld_41600})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_41600_1, &t1->fld_41600);
    for (DoubleLineEdit *edit : {ui.fld_417,
             ui.fld_nonresi_445,
             ui.fld_nonresi_445_after,
             ui.fld_41500,
             ui.fld_418,
             ui.fld_fedtax})
        bindAmount(edit);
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
    default:
        // The worksheet pages of lines 31400, 31600, 32400, 41300 and of the logging credit are
        // not built yet; until they are, nothing opens and the framework's title stays.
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

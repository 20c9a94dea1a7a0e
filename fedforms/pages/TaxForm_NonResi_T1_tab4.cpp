#include "TaxForm_NonResi_T1_tab4.h"

#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab4.h"

#include <QCoreApplication>

TaxForm_NonResi_T1_tab4::TaxForm_NonResi_T1_tab4(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_tab4)
{
    m_ui->setupUi(this);
    connect(m_ui->btnCOPY_TAXPREPARER_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_NonResi_T1_tab4::OnCopyTaxPreparerAddr);
}

TaxForm_NonResi_T1_tab4::~TaxForm_NonResi_T1_tab4()
{
    delete m_ui;
}

void TaxForm_NonResi_T1_tab4::AssociateFormData()
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    Ui_TaxForm_NonResi_T1_tab4 &ui = *m_ui;

    for (DoubleLineEdit *edit : {ui.fld_420, ui.fld_421, ui.fld_42120, ui.fld_422, ui.fld_428})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_435);
    bindAmount(ui.fld_437);
    bindAmount(ui.fld_438);
    bindAmountDisplay(ui.fld_After438);
    bindAmountDisplay(ui.fld_After438_1, &t1->fld_After438);
    for (DoubleLineEdit *edit : {ui.fld_440, ui.fld_448, ui.fld_450, ui.fld_450_after})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_451);
    bindAmountDisplay(ui.fld_451_1, &t1->fld_451);
    for (DoubleLineEdit *edit :
        {ui.fld_452, ui.fld_453, ui.fld_454, ui.fld_456, ui.fld_457, ui.fld_468})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_469);
    for (DoubleLineEdit *edit : {ui.fld_47555, ui.fld_47556, ui.fld_476, ui.fld_479})
        bindAmount(edit);
    bindAmountDisplay(ui.fld_482);
    bindAmountDisplay(ui.fld_482_1, &t1->fld_482);
    bindAmountDisplay(ui.fld_483);
    bindAmountDisplay(ui.fld_484);
    bindAmountDisplay(ui.fld_485);

    bindString(ui.fld_EfilerID);
    bindRadioGroup(ui.fld_490);
    bindString(ui.fld_profname);
    bindString(ui.fld_profphone);
    bindRadioGroup(ui.fld_FileStatus);
    bindString(ui.fld_ConfirmCode);
    bindString(ui.fld_FileDate);
}

PpgWizardPage *TaxForm_NonResi_T1_tab4::getWorksheetEditDlg(int, long, QString &)
{
    // Line 45200 opens its worksheet once the T1 worksheet pages exist; until then nothing opens
    // and the framework's title stays.
    return nullptr;
}

void TaxForm_NonResi_T1_tab4::OnCopyTaxPreparerAddr()
{
    QWidget *owner = getOwner();
    if (!owner)
        return;
    T1SyncPreparerEvent event;
    QCoreApplication::sendEvent(owner, &event);
}

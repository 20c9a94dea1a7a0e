#include "TaxForm_NonResi_T1_tab4.h"

#include "DoubleLineEdit.h"
#include "RefusedLineNote.h"
#include "T1RefundWorksheets.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab4.h"

#include <QCoreApplication>

TaxForm_NonResi_T1_tab4::TaxForm_NonResi_T1_tab4(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connect(m_ui->btnCOPY_TAXPREPARER_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_NonResi_T1_tab4::OnCopyTaxPreparerAddr);
}

void TaxForm_NonResi_T1_tab4::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    if (const TaxData_T1New *t1 = formAs<TaxData_T1New>())
        RefusedLineNote::showEach(this, t1->printedNotes());
}

void TaxForm_NonResi_T1_tab4::AssociateFormData()
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NonResi_T1_tab4::getWorksheetEditDlg(int id, long, QString &title)
{
    // A non-resident's tax deducted is entered on the page itself: no line 43700 worksheet.
    return T1RefundWorksheets::openNonResident(id, formAs<TaxData_T1New>(), this, title);
}

void TaxForm_NonResi_T1_tab4::OnCopyTaxPreparerAddr()
{
    QWidget *owner = getOwner();
    if (!owner)
        return;
    T1SyncPreparerEvent event;
    QCoreApplication::sendEvent(owner, &event);
}

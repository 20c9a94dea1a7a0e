#include "TaxForm_T1New_tab4.h"

#include "DoubleLineEdit.h"
#include "RefusedLineNote.h"
#include "T1RefundWorksheets.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab4.h"

#include <QCoreApplication>

TaxForm_T1New_tab4::TaxForm_T1New_tab4(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connect(m_ui->btnCOPY_TAXPREPARER_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_T1New_tab4::OnCopyTaxPreparerAddr);
}

void TaxForm_T1New_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    Ui::TaxForm_T1New_tab4 &ui = *m_ui;

    // The province cannot change under an open page, so these rules only ever switch off.
    const ENUMTYPE_PROVINCE province = t1->getMainTaxProvince();
    if (province != Province::ON) {
        ui.fld_484_1->setVisible(false);
        ui.fld_465->setVisible(false);
        ui.fld_466->setVisible(false);
    }
    if (province != Province::YT) {
        ui.fld_432->setEnabled(false);
        ui.fld_441->setEnabled(false);
    }
    RefusedLineNote::showEach(this, t1->printedNotes());

    const bool statusEditable = t1->fld_bSetStatus.IsChecked();
    for (QAbstractButton *button : ui.fld_FileStatus->buttons())
        button->setEnabled(statusEditable);
    ui.fld_ConfirmCode->setEnabled(statusEditable);
    ui.fld_FileDate->setEnabled(statusEditable);
}

void TaxForm_T1New_tab4::AssociateFormData()
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    Ui::TaxForm_T1New_tab4 &ui = *m_ui;

    struct ForwardLink
    {
        int line;
        DoubleLineEdit *edit;
        ENUMTYPE_FORM formId;
        unsigned char trailingFlag;
    };
    std::vector<ForwardLink> forwardLinks = {
        {42100, ui.fld_421, Form::SCH8_14, 0},
        {42120, ui.fld_42120, Form::SCH13, 1},
    };
    // The Yukon First Nations lines are fed by form YT432 only on a Yukon return.
    if (t1->getMainTaxProvince() == Province::YT) {
        forwardLinks.push_back({43200, ui.fld_432, Form::YT432, 1});
        forwardLinks.push_back({44100, ui.fld_441, Form::YT432, 1});
    }
    forwardLinks.insert(forwardLinks.end(),
        {
            {44800, ui.fld_448, Form::SCH8_14, 0},
            {45000, ui.fld_450, Form::T2204, 1},
            {45300, ui.fld_453, Form::SCH6, 1},
            {45400, ui.fld_454, Form::T2038, 1},
            {45700, ui.fld_457, Form::GST370, 1},
        });
    for (const ForwardLink &link : forwardLinks) {
        m_mapForwardInfo.insert(
            {link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.formId, link.trailingFlag}});
        link.edit->setLineNumber(link.line);
        link.edit->setToolTip(getTooltip(link.line));
    }

    bindByObjectName(this);
}

PpgWizardPage *TaxForm_T1New_tab4::getWorksheetEditDlg(int id, long, QString &title)
{
    return T1RefundWorksheets::openResident(id, formAs<TaxData_T1New>(), this, title);
}

void TaxForm_T1New_tab4::OnCopyTaxPreparerAddr()
{
    QWidget *owner = getOwner();
    if (!owner)
        return;
    T1SyncPreparerEvent event;
    QCoreApplication::sendEvent(owner, &event);
}

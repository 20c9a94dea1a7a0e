#include "TaxForm_T1New_Sch1_NonRefCredit.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_T1New.h"
#include "WSAgeAmount_tab1.h"
#include "ui_TaxForm_T1New_Sch1_NonRefCredit.h"

namespace {
const int kAgeAmountLine = 30100;
}

TaxForm_T1New_Sch1_NonRefCredit::TaxForm_T1New_Sch1_NonRefCredit(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1New_Sch1_NonRefCredit::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T1New>());
    Ui::TaxForm_T1New_Sch1_NonRefCredit &ui = *m_ui;

    ui.fld_301->setLineNumber(kAgeAmountLine);
    // The spouse and dependant credits are worked out on Schedule 5.
    const std::pair<int, DoubleLineEdit *> toSchedule5[] = {
        {30300, ui.fld_303}, {30400, ui.fld_30400}, {30425, ui.fld_30425}, {30450, ui.fld_30450}};
    for (const auto &[line, edit] : toSchedule5) {
        m_mapForwardInfo.insert({line, STRUCT_FORWARD_FORM_INFO_TYPE {0, Form::SCH5, 1}});
        edit->setLineNumber(line);
        edit->setToolTip(getTooltip(line));
    }

    // A count of children, not money.
    ui.fld_30499->m_nDecimals = 0;
    letCountFollowOverwrite(ui.fld_ws_30499_overwrite, ui.fld_30499);
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage *TaxForm_T1New_Sch1_NonRefCredit::getWorksheetEditDlg(int id, long, QString &)
{
    auto *t1 = formAs<TaxData_T1New>();
    Q_ASSERT(t1);
    if (!t1 || id != kAgeAmountLine)
        return nullptr;
    return new WSAgeAmount_tab1(&t1->fld_ws30100, t1, this);
}

int TaxForm_T1New_Sch1_NonRefCredit::getWorksheetEditDlg(
    int, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return static_cast<int>(pages.size());
}

void TaxForm_T1New_Sch1_NonRefCredit::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_ws_30499_overwrite, m_ui->fld_30499);
}

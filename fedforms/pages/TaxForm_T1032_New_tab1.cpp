#include "TaxForm_T1032_New_tab1.h"

#include "TaxData_T1032_New.h"
#include "WST1032F68020_tab1.h"
#include "ui_TaxForm_T1032_New_tab1.h"

namespace {

// The line whose worksheet the eligible pension income opens.
constexpr int kEligiblePensionLine = 68020;

} // namespace

TaxForm_T1032_New_tab1::TaxForm_T1032_New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_T1032_New_tab1::TaxForm_T1032_New_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

void TaxForm_T1032_New_tab1::prepareBinding()
{
    // Whole months.
    m_ui->fld_68030->m_decimals = 0;
}

void TaxForm_T1032_New_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1032_New *t1032 = form();
    if (!t1032)
        return;
    // The months stay at 12 unless overwritten; a pensioner's box 128 comes from the slips.
    m_ui->fld_68030->setEnabled(t1032->fld_bOverwriteMonth.IsChecked());
    m_ui->fld_68025->setEnabled(t1032->fld_IsPensioner.value != TaxData_T1032_New::Pensioner);
}

PpgWizardPage *TaxForm_T1032_New_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    TaxData_T1032_New *t1032 = form();
    if (!t1032 || id != kEligiblePensionLine)
        return nullptr;
    title = tr("Line 68020 Worksheet");
    return new WST1032F68020_tab1(&t1032->m_ws68020, t1032, this);
}

#include "TaxForm_SK_Tax_tab1.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_SK_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_SK_Tax_tab1.h"

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
constexpr int RateDecimals = 4;
} // namespace

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Tax_tab1::AssociateFormData()
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428)
        return;
    Ui::TaxForm_SK_Tax_tab1 &ui = *m_ui;
    ui.fld_rate->m_nDecimals = RateDecimals;
    // The number of children is a whole number.
    ui.fld_6370->m_nDecimals = 0;
    // The calculation counts the children; a count is typed only over its overwrite box.
    letCountFollowOverwrite(ui.fld_6370_overwrite, ui.fld_6370);
    // Line 11 is worked out on every pass and not stored, so it has no field key of its own.
    bindAmount(ui.fld_spouseamt_a, &sk428->m_spouseAmountBase);
    bindByObjectName(this);
}

void TaxForm_SK_Tax_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_6370_overwrite, m_ui->fld_6370);
}

PpgWizardPage *TaxForm_SK_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428 || id != AgeAmountLine)
        return nullptr;
    return new WSAgeAmount_tab1(&sk428->fld_5808, sk428, this);
}

int TaxForm_SK_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428 || id != InfirmDependantLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_SK_Tax::DependantSheets; ++i)
        pages.push_back(new WSInfirmDepAmt_Dep(sk428->infirmWorksheet(i), sk428, this));
    return static_cast<int>(pages.size());
}

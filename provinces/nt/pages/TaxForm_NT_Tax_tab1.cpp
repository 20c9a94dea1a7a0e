#include "TaxForm_NT_Tax_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_NT_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_NT_Tax_tab1.h"

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
// The top rate is 14.05 %.
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NT_Tax_tab1::TaxForm_NT_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NT_Tax_tab1::AssociateFormData()
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428)
        return;
    m_ui->fld_rate->m_nDecimals = RateDecimals;
    // Line 11 is worked out on every pass and not stored, so it has no field key of its own.
    bindAmount(m_ui->fld_spouse_baseamt, &nt428->m_spouseBaseAmount);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NT_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428 || id != AgeAmountLine)
        return nullptr;
    return new WSAgeAmount_tab1(&nt428->fld_5808, nt428, this);
}

int TaxForm_NT_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428 || id != InfirmDependantLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NT_Tax::DependantSheets; ++i)
        pages.push_back(new WSInfirmDepAmt_Dep(nt428->infirmWorksheet(i), nt428, this));
    return static_cast<int>(pages.size());
}

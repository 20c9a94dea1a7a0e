#include "TaxForm_NT_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_NT_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_NT_Tax_tab2.h"

namespace {
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int ChildTransferLine = 58600;
// The credit rate is 5.9 %.
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NT_Tax_tab2::TaxForm_NT_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NT_Tax_tab2::AssociateFormData()
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428)
        return;
    m_ui->fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(m_ui->fld_5844_fld_ws5844_claim, &nt428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NT_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428)
        return nullptr;
    if (id == DisabilitySelfLine)
        return new WS58440_DisabilitySelf_tab1(&nt428->fld_5844, nt428, this);
    if (id == ChildTransferLine)
        return new WS58600_tab1(&nt428->fld_ws_58600, nt428, this);
    return nullptr;
}

int TaxForm_NT_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NT_Tax *nt428 = formAs<TaxData_NT_Tax>();
    if (!nt428)
        return static_cast<int>(pages.size());
    // The caregiver and transfer worksheets are three pages each.
    for (int i = 0; i < TaxData_NT_Tax::DependantSheets; ++i) {
        if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(nt428->caregiverWorksheet(i), nt428, this));
        else if (id == DisabilityTransferLine)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(nt428->transferWorksheet(i), nt428, this));
    }
    return static_cast<int>(pages.size());
}

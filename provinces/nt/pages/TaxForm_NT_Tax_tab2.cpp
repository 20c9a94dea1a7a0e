#include "TaxForm_NT_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_NT_Tax.h"
#include "ui_TaxForm_NT_Tax_tab2.h"

namespace {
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
    return ProvincialWorksheetPages::singlePage(id, formAs<TaxData_NT_Tax>(), this);
}

int TaxForm_NT_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::Sheets>(
        id, formAs<TaxData_NT_Tax>(), TaxData_NT_Tax::DependantSheets, this, pages);
}

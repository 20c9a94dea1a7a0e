#include "TaxForm_BC_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_BC_Tax.h"
#include "ui_TaxForm_BC_Tax_tab2.h"

namespace {
constexpr int RateDecimals = 4;
} // namespace

TaxForm_BC_Tax_tab2::TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Tax_tab2::AssociateFormData()
{
    TaxData_BC_Tax *bc428 = formAs<TaxData_BC_Tax>();
    if (!bc428)
        return;
    m_ui->fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(m_ui->fld_5844_fld_ws5844_claim, &bc428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_BC_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    return ProvincialWorksheetPages::singlePage(id, formAs<TaxData_BC_Tax>(), this);
}

int TaxForm_BC_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::None>(
        id, formAs<TaxData_BC_Tax>(), TaxData_BC_Tax::TransferSheets, this, pages);
}

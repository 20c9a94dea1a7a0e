#include "TaxForm_NB_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab2.h"

namespace {
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NB_Tax_tab2::TaxForm_NB_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Tax_tab2::AssociateFormData()
{
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428)
        return;
    m_ui->fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(m_ui->fld_5844_fld_ws5844_claim, &nb428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NB_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    return ProvincialWorksheetPages::singlePage(id, formAs<TaxData_NB_Tax>(), this);
}

int TaxForm_NB_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::None>(
        id, formAs<TaxData_NB_Tax>(), TaxData_NB_Tax::DependantSheets, this, pages);
}

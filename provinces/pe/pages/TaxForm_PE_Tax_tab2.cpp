#include "TaxForm_PE_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab2.h"

namespace {
constexpr int RateDecimals = 4;
} // namespace

TaxForm_PE_Tax_tab2::TaxForm_PE_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Tax_tab2::AssociateFormData()
{
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428)
        return;
    Ui::TaxForm_PE_Tax_tab2 &ui = *m_ui;
    ui.fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &pe428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_PE_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    return ProvincialWorksheetPages::singlePage(id, formAs<TaxData_PE_Tax>(), this);
}

int TaxForm_PE_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::Sheets>(
        id, formAs<TaxData_PE_Tax>(), TaxData_PE_Tax::DependantSheets, this, pages);
}

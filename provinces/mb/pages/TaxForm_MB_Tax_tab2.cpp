#include "TaxForm_MB_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_MB_Tax.h"
#include "ui_TaxForm_MB_Tax_tab2.h"

namespace {
constexpr int RateDecimals = 4;
constexpr int DependantSheets = 3;
} // namespace

TaxForm_MB_Tax_tab2::TaxForm_MB_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_Tax_tab2::AssociateFormData()
{
    TaxData_MB_Tax *mb428 = formAs<TaxData_MB_Tax>();
    if (!mb428)
        return;
    Ui::TaxForm_MB_Tax_tab2 &ui = *m_ui;
    ui.fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &mb428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_MB_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    return ProvincialWorksheetPages::singlePage(id, formAs<TaxData_MB_Tax>(), this);
}

int TaxForm_MB_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::Sheets>(
        id, formAs<TaxData_MB_Tax>(), DependantSheets, this, pages);
}

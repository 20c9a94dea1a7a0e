#include "TaxForm_ON_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_ON_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "ui_TaxForm_ON_Tax_tab2.h"

namespace {
constexpr int RateDecimals = 4;
constexpr int TransferSheets = 5;
} // namespace

TaxForm_ON_Tax_tab2::TaxForm_ON_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON_Tax_tab2::AssociateFormData()
{
    TaxData_ON_Tax *on428 = formAs<TaxData_ON_Tax>();
    if (!on428)
        return;
    Ui::TaxForm_ON_Tax_tab2 &ui = *m_ui;
    ui.fld_rate_5880->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &on428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_ON_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_ON_Tax *on428 = formAs<TaxData_ON_Tax>();
    if (!on428 || id != ProvincialWorksheetPages::DisabilitySelfLine)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&on428->fld_5844, on428, this);
}

int TaxForm_ON_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::None>(
        id, formAs<TaxData_ON_Tax>(), TransferSheets, this, pages);
}

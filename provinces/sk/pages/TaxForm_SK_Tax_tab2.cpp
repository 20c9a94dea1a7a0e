#include "TaxForm_SK_Tax_tab2.h"

#include "ProvincialWorksheetPages.h"
#include "TaxData_SK_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "ui_TaxForm_SK_Tax_tab2.h"

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Tax_tab2::AssociateFormData()
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428)
        return;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(m_ui->fld_5844_fld_ws5844_claim, &sk428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_SK_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428 || id != ProvincialWorksheetPages::DisabilitySelfLine)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&sk428->fld_5844, sk428, this);
}

int TaxForm_SK_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return ProvincialWorksheetPages::dependantPages<ProvincialWorksheetPages::Caregiver::Sheets>(
        id, formAs<TaxData_SK_Tax>(), TaxData_SK_Tax::DependantSheets, this, pages);
}

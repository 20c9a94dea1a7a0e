#include "TaxForm_NB_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_NB_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "ui_TaxForm_NB_Tax_tab2.h"

namespace {
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int ChildTransferLine = 58600;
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
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428)
        return nullptr;
    switch (id) {
    case DisabilitySelfLine:
        return new WS58440_DisabilitySelf_tab1(&nb428->fld_5844, nb428, this);
    case ChildTransferLine:
        return new WS58600_tab1(&nb428->fld_ws_58600, nb428, this);
    default:
        // The transfer worksheets are three pages: the list overload builds them.
        return nullptr;
    }
}

int TaxForm_NB_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428 || id != DisabilityTransferLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NB_Tax::DependantSheets; ++i)
        pages.push_back(
            new WS58480_DisabilityDepTransfer_tab1(nb428->transferWorksheet(i), nb428, this));
    return static_cast<int>(pages.size());
}

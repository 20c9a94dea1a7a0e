#include "TaxForm_BC_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_BC_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "ui_TaxForm_BC_Tax_tab2.h"

namespace {
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int ChildTransferLine = 58600;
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
    TaxData_BC_Tax *bc428 = formAs<TaxData_BC_Tax>();
    if (!bc428)
        return nullptr;
    switch (id) {
    case DisabilitySelfLine:
        return new WS58440_DisabilitySelf_tab1(&bc428->fld_5844, bc428, this);
    case ChildTransferLine:
        return new WS58600_tab1(&bc428->fld_ws_58600, bc428, this);
    default:
        // The transfer worksheets are five pages: the list overload builds them.
        return nullptr;
    }
}

int TaxForm_BC_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_BC_Tax *bc428 = formAs<TaxData_BC_Tax>();
    if (!bc428 || id != DisabilityTransferLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_BC_Tax::TransferSheets; ++i)
        pages.push_back(
            new WS58480_DisabilityDepTransfer_tab1(bc428->transferWorksheet(i), bc428, this));
    return static_cast<int>(pages.size());
}

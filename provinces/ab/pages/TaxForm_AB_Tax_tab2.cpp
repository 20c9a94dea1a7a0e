#include "TaxForm_AB_Tax_tab2.h"

#include "TaxData_AB_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_AB_Tax_tab2.h"

namespace {
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
} // namespace

TaxForm_AB_Tax_tab2::TaxForm_AB_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_AB_Tax_tab2::AssociateFormData()
{
    TaxData_AB_Tax *ab428 = formAs<TaxData_AB_Tax>();
    if (!ab428)
        return;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_ws_5844.
    bindCheckBox(m_ui->fld_ws_5844_fld_ws5844_claim, &ab428->fld_ws_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_AB_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_AB_Tax *ab428 = formAs<TaxData_AB_Tax>();
    if (!ab428 || id != DisabilitySelfLine)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&ab428->fld_ws_5844, ab428, this);
}

int TaxForm_AB_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_AB_Tax *ab428 = formAs<TaxData_AB_Tax>();
    if (!ab428)
        return static_cast<int>(pages.size());
    // Three caregiver worksheets; five for the disability amounts transferred.
    if (id == CaregiverLine) {
        for (int i = 0; i < TaxData_AB_Tax::DependantSheets; ++i)
            pages.push_back(new WSCaregiverAmt_Dep(ab428->caregiverWorksheet(i), ab428, this));
    } else if (id == DisabilityTransferLine) {
        for (int i = 0; i < TaxData_AB_Tax::TransferSheets; ++i)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(ab428->transferWorksheet(i), ab428, this));
    }
    return static_cast<int>(pages.size());
}

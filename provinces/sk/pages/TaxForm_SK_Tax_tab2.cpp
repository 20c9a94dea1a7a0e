#include "TaxForm_SK_Tax_tab2.h"

#include "TaxData_SK_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_SK_Tax_tab2.h"

namespace {
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
} // namespace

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
    if (!sk428 || id != DisabilitySelfLine)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&sk428->fld_5844, sk428, this);
}

int TaxForm_SK_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428)
        return static_cast<int>(pages.size());
    // The caregiver and transfer worksheets are three pages each.
    for (int i = 0; i < TaxData_SK_Tax::DependantSheets; ++i) {
        if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(sk428->caregiverWorksheet(i), sk428, this));
        else if (id == DisabilityTransferLine)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(sk428->transferWorksheet(i), sk428, this));
    }
    return static_cast<int>(pages.size());
}

#include "TaxForm_NU_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_NU_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_NU_Tax_tab2.h"

namespace {
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int ChildTransferLine = 58600;
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NU_Tax_tab2::TaxForm_NU_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NU_Tax_tab2::AssociateFormData()
{
    TaxData_NU_Tax *nu428 = formAs<TaxData_NU_Tax>();
    if (!nu428)
        return;
    Ui::TaxForm_NU_Tax_tab2 &ui = *m_ui;
    ui.fld_nonref_rate->m_nDecimals = RateDecimals;
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &nu428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NU_Tax_tab2::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NU_Tax *nu428 = formAs<TaxData_NU_Tax>();
    if (!nu428)
        return nullptr;
    switch (id) {
    case DisabilitySelfLine:
        return new WS58440_DisabilitySelf_tab1(&nu428->fld_5844, nu428, this);
    case ChildTransferLine:
        return new WS58600_tab1(&nu428->fld_ws_58600, nu428, this);
    default:
        // The caregiver and transfer worksheets are three pages each: the list overload.
        return nullptr;
    }
}

int TaxForm_NU_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NU_Tax *nu428 = formAs<TaxData_NU_Tax>();
    if (!nu428)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NU_Tax::DependantSheets; ++i) {
        if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(nu428->caregiverWorksheet(i), nu428, this));
        else if (id == DisabilityTransferLine)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(nu428->transferWorksheet(i), nu428, this));
    }
    return static_cast<int>(pages.size());
}

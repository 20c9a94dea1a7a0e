#include "TaxForm_PE_Tax_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_PE_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_PE_Tax_tab2.h"

namespace {
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int ChildTransferLine = 58600;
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
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428)
        return nullptr;
    switch (id) {
    case DisabilitySelfLine:
        return new WS58440_DisabilitySelf_tab1(&pe428->fld_5844, pe428, this);
    case ChildTransferLine:
        return new WS58600_tab1(&pe428->fld_ws_58600, pe428, this);
    default:
        // The caregiver and transfer worksheets are three pages each: the list overload.
        return nullptr;
    }
}

int TaxForm_PE_Tax_tab2::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_PE_Tax::DependantSheets; ++i) {
        if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(pe428->caregiverWorksheet(i), pe428, this));
        else if (id == DisabilityTransferLine)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(pe428->transferWorksheet(i), pe428, this));
    }
    return static_cast<int>(pages.size());
}

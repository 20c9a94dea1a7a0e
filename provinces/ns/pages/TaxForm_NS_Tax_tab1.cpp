#include "TaxForm_NS_Tax_tab1.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_NS_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_NS_Tax_tab1.h"

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
constexpr int CaregiverLine = 58400;
constexpr int DisabilitySelfLine = 58440;
constexpr int DisabilityTransferLine = 58480;
constexpr int RateDecimals = 5;
} // namespace

TaxForm_NS_Tax_tab1::TaxForm_NS_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NS_Tax_tab1::AssociateFormData()
{
    TaxData_NS_Tax *ns428 = formAs<TaxData_NS_Tax>();
    if (!ns428)
        return;
    Ui::TaxForm_NS_Tax_tab1 &ui = *m_ui;
    ui.fld_rate->m_nDecimals = RateDecimals;
    ui.fld_YoungChild_Months->m_nDecimals = 0;
    // Line 58229 counts the chart's months; a count of the person's own is typed over its box.
    letCountFollowOverwrite(ui.fld_YoungChild_Months_overwrite, ui.fld_YoungChild_Months);
    // The claim flag belongs to the disability worksheet, which the form keeps under fld_5844.
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &ns428->fld_5844.fld_ws5844_claim);
    bindByObjectName(this);
}

void TaxForm_NS_Tax_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_YoungChild_Months_overwrite, m_ui->fld_YoungChild_Months);
}

PpgWizardPage *TaxForm_NS_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NS_Tax *ns428 = formAs<TaxData_NS_Tax>();
    if (!ns428)
        return nullptr;
    switch (id) {
    case AgeAmountLine:
        return new WSAgeAmount_tab1(&ns428->fld_5808, ns428, this);
    case DisabilitySelfLine:
        return new WS58440_DisabilitySelf_tab1(&ns428->fld_5844, ns428, this);
    default:
        // The dependant worksheets are three pages each: the list overload builds them.
        return nullptr;
    }
}

int TaxForm_NS_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NS_Tax *ns428 = formAs<TaxData_NS_Tax>();
    if (!ns428)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NS_Tax::DependantSheets; ++i) {
        if (id == InfirmDependantLine)
            pages.push_back(new WSInfirmDepAmt_Dep(ns428->infirmWorksheet(i), ns428, this));
        else if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(ns428->caregiverWorksheet(i), ns428, this));
        else if (id == DisabilityTransferLine)
            pages.push_back(
                new WS58480_DisabilityDepTransfer_tab1(ns428->transferWorksheet(i), ns428, this));
    }
    return static_cast<int>(pages.size());
}

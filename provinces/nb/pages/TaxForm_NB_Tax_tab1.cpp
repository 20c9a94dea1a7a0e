#include "TaxForm_NB_Tax_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_NB_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_NB_Tax_tab1.h"

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
constexpr int CaregiverLine = 58400;
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NB_Tax_tab1::TaxForm_NB_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Tax_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NB_Tax>())
        return;
    m_ui->fld_rate->m_nDecimals = RateDecimals;
    bindByObjectName(this);
}

PpgWizardPage *TaxForm_NB_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428 || id != AgeAmountLine)
        // The infirm dependant and caregiver worksheets are three pages: the list overload.
        return nullptr;
    return new WSAgeAmount_tab1(&nb428->fld_5808, nb428, this);
}

int TaxForm_NB_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NB_Tax::DependantSheets; ++i) {
        if (id == InfirmDependantLine)
            pages.push_back(new WSInfirmDepAmt_Dep(nb428->infirmWorksheet(i), nb428, this));
        else if (id == CaregiverLine)
            pages.push_back(new WSCaregiverAmt_Dep(nb428->caregiverWorksheet(i), nb428, this));
    }
    return static_cast<int>(pages.size());
}

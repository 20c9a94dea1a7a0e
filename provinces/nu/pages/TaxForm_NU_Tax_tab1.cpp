#include "TaxForm_NU_Tax_tab1.h"

#include "ChildCountOverwrite.h"
#include "TaxData_NU_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_NU_Tax_tab1.h"

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
} // namespace

TaxForm_NU_Tax_tab1::TaxForm_NU_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NU_Tax_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NU_Tax>())
        return;
    // The calculation counts the young children; the count is typed only over its overwrite box.
    letCountFollowOverwrite(m_ui->fld_YoungChild_Num_overwrite, m_ui->fld_YoungChild_Num);
    bindByObjectName(this);
}

void TaxForm_NU_Tax_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_YoungChild_Num_overwrite, m_ui->fld_YoungChild_Num);
}

PpgWizardPage *TaxForm_NU_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_NU_Tax *nu428 = formAs<TaxData_NU_Tax>();
    if (!nu428 || id != AgeAmountLine)
        // The infirm dependant worksheets are three pages: the list overload builds them.
        return nullptr;
    return new WSAgeAmount_tab1(&nu428->m_ageWorksheet, nu428, this);
}

int TaxForm_NU_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_NU_Tax *nu428 = formAs<TaxData_NU_Tax>();
    if (!nu428 || id != InfirmDependantLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_NU_Tax::DependantSheets; ++i)
        pages.push_back(new WSInfirmDepAmt_Dep(nu428->infirmWorksheet(i), nu428, this));
    return static_cast<int>(pages.size());
}

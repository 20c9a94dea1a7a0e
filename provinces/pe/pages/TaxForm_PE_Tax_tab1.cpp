#include "TaxForm_PE_Tax_tab1.h"

#include "ChildCountOverwrite.h"
#include "DoubleLineEdit.h"
#include "TaxData_PE_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_PE_Tax_tab1.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace {
constexpr int AgeAmountLine = 58080;
constexpr int InfirmDependantLine = 58200;
constexpr int RateDecimals = 4;
} // namespace

TaxForm_PE_Tax_tab1::TaxForm_PE_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Tax_tab1::AssociateFormData()
{
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428)
        return;
    Ui::TaxForm_PE_Tax_tab1 &ui = *m_ui;
    ui.fld_rate->m_nDecimals = RateDecimals;
    // Months are whole numbers.
    for (DoubleLineEdit *months : {ui.fld_YoungChild_Month,
             ui.fld_child_months_1,
             ui.fld_child_months_2,
             ui.fld_child_months_3,
             ui.fld_child_months_4,
             ui.fld_child_months_5,
             ui.fld_child_months_total})
        months->m_nDecimals = 0;
    // The calculation counts the months from the dependants, and fills the chart of them; both
    // are typed only over the box.
    for (QLineEdit *box : chartTexts())
        letCountFollowOverwrite(ui.fld_YoungChild_Month_overwrite, box);
    for (QAbstractSpinBox *date : chartDates())
        letDateFollowOverwrite(ui.fld_YoungChild_Month_overwrite, date);
    // The spouse base amount is worked out on every run and never stored, so it has no key.
    bindAmount(ui.fld_spouse_baseamt, &pe428->fld_spouse_baseamt);
    bindByObjectName(this);
}

void TaxForm_PE_Tax_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    for (QLineEdit *box : chartTexts())
        showCountAsOverwrite(m_ui->fld_YoungChild_Month_overwrite, box);
    for (QAbstractSpinBox *date : chartDates())
        showDateAsOverwrite(m_ui->fld_YoungChild_Month_overwrite, date);
}

std::vector<QLineEdit *> TaxForm_PE_Tax_tab1::chartTexts() const
{
    const Ui::TaxForm_PE_Tax_tab1 &ui = *m_ui;
    return {ui.fld_YoungChild_Month,
        ui.fld_child_name_1,
        ui.fld_relation_1,
        ui.fld_child_months_1,
        ui.fld_child_name_2,
        ui.fld_relation_2,
        ui.fld_child_months_2,
        ui.fld_child_name_3,
        ui.fld_relation_3,
        ui.fld_child_months_3,
        ui.fld_child_name_4,
        ui.fld_relation_4,
        ui.fld_child_months_4,
        ui.fld_child_name_5,
        ui.fld_relation_5,
        ui.fld_child_months_5};
}

std::vector<QAbstractSpinBox *> TaxForm_PE_Tax_tab1::chartDates() const
{
    const Ui::TaxForm_PE_Tax_tab1 &ui = *m_ui;
    return {ui.fld_child_bdate_1,
        ui.fld_child_bdate_2,
        ui.fld_child_bdate_3,
        ui.fld_child_bdate_4,
        ui.fld_child_bdate_5};
}

PpgWizardPage *TaxForm_PE_Tax_tab1::getWorksheetEditDlg(int id, long, QString &)
{
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428 || id != AgeAmountLine)
        // The infirm dependant worksheets are three pages: the list overload builds them.
        return nullptr;
    return new WSAgeAmount_tab1(&pe428->fld_5808, pe428, this);
}

int TaxForm_PE_Tax_tab1::getWorksheetEditDlg(
    int id, long, QString &, std::list<PpgWizardPage *> &pages)
{
    TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>();
    if (!pe428 || id != InfirmDependantLine)
        return static_cast<int>(pages.size());
    for (int i = 0; i < TaxData_PE_Tax::DependantSheets; ++i)
        pages.push_back(new WSInfirmDepAmt_Dep(pe428->infirmWorksheet(i), pe428, this));
    return static_cast<int>(pages.size());
}

#include "NewReturnBasic_tab1.h"

#include "DataNewReturnBasic.h"

#include "ui_NewReturnBasic_tab1.h"

NewReturnBasic_tab1::NewReturnBasic_tab1(DataNewReturnBasic *record, QWidget *wizard)
    : DesignedPage(record, nullptr, wizard)
{ }

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    const auto *record = dataAs<DataNewReturnBasic>();
    return !record->fld_LastName.IsEmptyIfRemoveBlank() && record->fld_iProv.value != 0;
}

int NewReturnBasic_tab1::nextId() const
{
    return FormsPage;
}

void NewReturnBasic_tab1::AssociateFormData()
{
    // What the edits take is what the new return's T1 holds, so nothing is cut later.
    const auto *record = dataAs<DataNewReturnBasic>();
    m_ui->fld_FirstName->setMaxLength(record->fld_FirstName.GetMaxLength());
    m_ui->fld_LastName->setMaxLength(record->fld_LastName.GetMaxLength());
    m_ui->fld_dob->setCalendarPopup(true);
    m_ui->fld_TaxPronv->setFocusPolicy(Qt::StrongFocus);
    // The list must be filled before it is bound; the group ids follow the marital status codes.
    m_ui->fld_TaxPronv->LoadProvForNonResi();
    PpgWizardPage::AssociateFormData();
}

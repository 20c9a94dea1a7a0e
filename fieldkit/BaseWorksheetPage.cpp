#include "BaseWorksheetPage.h"

#include "BaseTaxPage.h"

BaseWorksheetPage::BaseWorksheetPage(
    CWSBaseData *worksheet, CTaxData_Form *form, BaseTaxPage *ownerPage)
    : PpgWizardPage(worksheet, form, ownerPage)
    , m_pOwnerPage(ownerPage)
{ }

BaseWorksheetPage::~BaseWorksheetPage() = default;

void BaseWorksheetPage::GetDataFromDoc()
{
    PpgWizardPage::GetDataFromDoc();
}

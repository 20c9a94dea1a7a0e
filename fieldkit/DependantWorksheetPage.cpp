#include "DependantWorksheetPage.h"

#include "CWSBaseData.h"
#include "DependantInfoStruct.h"
#include "StyledComboBox.h"

DependantWorksheetPage::DependantWorksheetPage(
    CWSBaseData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void DependantWorksheetPage::AssociateFormData()
{
    if (!isDataAlive())
        return;
    const DependantInfoStruct *family = m_pData ? m_pData->GetDepInfo() : nullptr;
    if (!family && m_pFormData)
        family = m_pFormData->GetDepInfo();
    auto *persons = findChild<StyledComboBox *>(QStringLiteral("fld_idxDep"));
    (family ? *family : DependantInfoStruct()).FillComboBox(persons, nullptr);
    addOtherPersons(persons);
    bindByObjectName(this);
}

void DependantWorksheetPage::addOtherPersons(StyledComboBox *) { }

void DependantWorksheetPage::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

#include "WSInfirmDepAmt_SpouseDep.h"

#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"
#include "StyledComboBox.h"

#include "ui_WSInfirmDepAmt_SpouseDep.h"

WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(
    CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void WSInfirmDepAmt_SpouseDep::AssociateFormData()
{
    if (!isDataAlive())
        return;
    // The list is filled before it is bound, so filling it writes nothing.
    const DependantInfoStruct *family = m_pData ? m_pData->GetDepInfo() : nullptr;
    if (!family && m_pFormData)
        family = m_pFormData->GetDepInfo();
    (family ? *family : DependantInfoStruct()).FillComboBox(m_ui->fld_idxDep, nullptr);
    m_ui->fld_idxDep->insertItem(
        1, tr("Spouse or common-law partner"), CWSDepCreditData::SpouseChoice);
    bindByObjectName(this);
}

void WSInfirmDepAmt_SpouseDep::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

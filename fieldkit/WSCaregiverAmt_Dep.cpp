#include "WSCaregiverAmt_Dep.h"

#include "CWSCaregiverAmtData.h"
#include "DependantInfoStruct.h"
#include "StyledComboBox.h"

#include "ui_WSCaregiverAmt_Dep.h"

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(
    CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void WSCaregiverAmt_Dep::AssociateFormData()
{
    if (!isDataAlive())
        return;
    // The list is filled before it is bound, so filling it writes nothing.
    const DependantInfoStruct *family = m_pData ? m_pData->GetDepInfo() : nullptr;
    if (!family && m_pFormData)
        family = m_pFormData->GetDepInfo();
    (family ? *family : DependantInfoStruct()).FillComboBox(m_ui->fld_idxDep, nullptr);
    bindByObjectName(this);
}

void WSCaregiverAmt_Dep::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

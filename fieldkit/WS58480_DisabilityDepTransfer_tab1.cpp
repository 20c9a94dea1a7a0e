#include "WS58480_DisabilityDepTransfer_tab1.h"

#include "CWSDisabilityTransferAmtData.h"
#include "DependantInfoStruct.h"
#include "StyledComboBox.h"

#include "ui_WS58480_DisabilityDepTransfer_tab1.h"

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(
    CWSDisabilityTransferAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void WS58480_DisabilityDepTransfer_tab1::AssociateFormData()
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

void WS58480_DisabilityDepTransfer_tab1::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

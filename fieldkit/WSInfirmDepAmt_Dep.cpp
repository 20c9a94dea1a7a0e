#include "WSInfirmDepAmt_Dep.h"

#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"
#include "StyledComboBox.h"

#include "ui_WSInfirmDepAmt_Dep.h"

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(
    CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void WSInfirmDepAmt_Dep::setCanSelDep(bool canSelect)
{
    m_bCanSelDep = canSelect;
    // A disabled list never writes its field.
    m_ui->fld_idxDep->setEnabled(canSelect);
}

void WSInfirmDepAmt_Dep::AssociateFormData()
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

void WSInfirmDepAmt_Dep::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

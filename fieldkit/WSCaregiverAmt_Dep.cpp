#include "WSCaregiverAmt_Dep.h"

#include "CWSCaregiverAmtData.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "StyledComboBox.h"

#include "ui_WSCaregiverAmt_Dep.h"

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(
    CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WSCaregiverAmt_Dep>())
{
    m_ui->setupUi(this);
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

WSCaregiverAmt_Dep::~WSCaregiverAmt_Dep() = default;

void WSCaregiverAmt_Dep::AssociateFormData()
{
    if (!isDataAlive())
        return;
    // The list is filled before it is bound, so filling it writes nothing.
    const DependantInfoStruct *family = m_pData ? m_pData->GetDepInfo() : nullptr;
    if (!family && m_pFormData)
        family = m_pFormData->GetDepInfo();
    (family ? *family : DependantInfoStruct()).FillComboBox(m_ui->fld_idxDep, nullptr);
    bindComboBox(m_ui->fld_idxDep);
    for (DoubleLineEdit *shown : {m_ui->fld_baseAmount,
             m_ui->fld_depNetIncome,
             m_ui->fld_difference,
             m_ui->fld_maxAmount,
             m_ui->fld_amountBeforeF5816,
             m_ui->fld_amountF5816,
             m_ui->fld_amount})
        bindAmountDisplay(shown);
}

void WSCaregiverAmt_Dep::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

#include "WS58480_DisabilityDepTransfer_tab1.h"

#include "CWSDisabilityTransferAmtData.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "StyledComboBox.h"

#include "ui_WS58480_DisabilityDepTransfer_tab1.h"

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(
    CWSDisabilityTransferAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WS58480_DisabilityDepTransfer_tab1>())
{
    m_ui->setupUi(this);
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

WS58480_DisabilityDepTransfer_tab1::~WS58480_DisabilityDepTransfer_tab1() = default;

void WS58480_DisabilityDepTransfer_tab1::AssociateFormData()
{
    if (!isDataAlive())
        return;
    // The list is filled before it is bound, so filling it writes nothing.
    const DependantInfoStruct *family = m_pData ? m_pData->GetDepInfo() : nullptr;
    if (!family && m_pFormData)
        family = m_pFormData->GetDepInfo();
    (family ? *family : DependantInfoStruct()).FillComboBox(m_ui->fld_idxDep, nullptr);
    bindComboBox(m_ui->fld_idxDep);
    for (DoubleLineEdit *entered : {m_ui->fld_careExpenses, m_ui->fld_usedByDependant})
        bindAmount(entered);
    for (DoubleLineEdit *shown : {m_ui->fld_disabilityAmount,
             m_ui->fld_supplement,
             m_ui->fld_transferable,
             m_ui->fld_amount})
        bindAmountDisplay(shown);
}

void WS58480_DisabilityDepTransfer_tab1::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

#include "WS58440_DisabilitySelf_tab1.h"

#include "CWSDisabilityAmtData.h"
#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"

#include "ui_WS58440_DisabilitySelf_tab1.h"

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(
    CWSDisabilityAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WS58440_DisabilitySelf_tab1>())
{
    m_ui->setupUi(this);
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

WS58440_DisabilitySelf_tab1::~WS58440_DisabilitySelf_tab1() = default;

void WS58440_DisabilitySelf_tab1::AssociateFormData()
{
    bindCheckBox(m_ui->fld_ws5844_claim);
    bindAmount(m_ui->fld_careExpenses);
    for (DoubleLineEdit *shown : {m_ui->fld_supplementMax,
             m_ui->fld_careThreshold,
             m_ui->fld_excessCare,
             m_ui->fld_supplement})
        bindAmountDisplay(shown);
}

void WS58440_DisabilitySelf_tab1::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

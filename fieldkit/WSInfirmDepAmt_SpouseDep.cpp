#include "WSInfirmDepAmt_SpouseDep.h"

#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "StyledComboBox.h"

#include "ui_WSInfirmDepAmt_SpouseDep.h"

WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(
    CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(worksheet, form, parent)
    , m_ui(std::make_unique<Ui::WSInfirmDepAmt_SpouseDep>())
{
    m_ui->setupUi(this);
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

WSInfirmDepAmt_SpouseDep::~WSInfirmDepAmt_SpouseDep() = default;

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

void WSInfirmDepAmt_SpouseDep::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

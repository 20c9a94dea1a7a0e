#include "WS58440_DisabilitySelf_tab1.h"

#include "CWSDisabilityAmtData.h"

#include "ui_WS58440_DisabilitySelf_tab1.h"

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(
    CWSDisabilityAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{
    connect(this, &PpgWizardPage::signalCalc, this, [this] { recalculate(); });
}

void WS58440_DisabilitySelf_tab1::recalculate()
{
    if (!isDataAlive() || !m_pData)
        return;
    m_pData->Calculate();
    GetDataFromDoc();
}

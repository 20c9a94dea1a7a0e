#include "WS58480_DisabilityDepTransfer_tab1.h"

#include "CWSDisabilityTransferAmtData.h"

#include "ui_WS58480_DisabilityDepTransfer_tab1.h"

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(
    CWSDisabilityTransferAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

#pragma once

#include "DependantWorksheetPage.h"
#include "DesignedPage.h"

class CWSDisabilityTransferAmtData;

namespace Ui {
class WS58480_DisabilityDepTransfer_tab1;
}

// One dependant's page of the disability amount transferred from a dependant (lines 31800 and
// 58480).
class WS58480_DisabilityDepTransfer_tab1
    : public DesignedPage<DependantWorksheetPage, Ui::WS58480_DisabilityDepTransfer_tab1>
{
    Q_OBJECT

public:
    WS58480_DisabilityDepTransfer_tab1(
        CWSDisabilityTransferAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
};

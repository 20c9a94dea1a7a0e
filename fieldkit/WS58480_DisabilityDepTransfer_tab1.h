#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSDisabilityTransferAmtData;

namespace Ui {
class WS58480_DisabilityDepTransfer_tab1;
}

// One dependant's page of the disability amount transferred from a dependant (lines 31800 and
// 58480). Choosing the dependant or editing an amount shows the worksheet recalculated at once; the
// return is recalculated when the worksheet dialog closes.
class WS58480_DisabilityDepTransfer_tab1
    : public DesignedPage<PpgWizardPage, Ui::WS58480_DisabilityDepTransfer_tab1>
{
    Q_OBJECT

public:
    WS58480_DisabilityDepTransfer_tab1(
        CWSDisabilityTransferAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

    void AssociateFormData() override;

private:
    void recalculate();
};

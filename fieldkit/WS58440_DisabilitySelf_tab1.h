#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSDisabilityAmtData;

namespace Ui {
class WS58440_DisabilitySelf_tab1;
}

// The disability amount for self (line 58440): the claim, and the supplement of a person under 18.
// An edit shows the supplement recalculated at once; the return is recalculated when the
// worksheet dialog closes.
class WS58440_DisabilitySelf_tab1
    : public DesignedPage<PpgWizardPage, Ui::WS58440_DisabilitySelf_tab1>
{
    Q_OBJECT

public:
    WS58440_DisabilitySelf_tab1(
        CWSDisabilityAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

private:
    void recalculate();
};

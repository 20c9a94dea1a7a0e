#pragma once

#include "PpgWizardPage.h"

#include <memory>

class CWSDisabilityAmtData;

namespace Ui {
class WS58440_DisabilitySelf_tab1;
}

// The disability amount for self (line 58440): the claim, and the supplement of a person under 18.
// An edit shows the supplement recalculated at once; the return is recalculated when the
// worksheet dialog closes.
class WS58440_DisabilitySelf_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    WS58440_DisabilitySelf_tab1(
        CWSDisabilityAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
    ~WS58440_DisabilitySelf_tab1() override;

    void AssociateFormData() override;

private:
    void recalculate();

    std::unique_ptr<Ui::WS58440_DisabilitySelf_tab1> m_ui;
};

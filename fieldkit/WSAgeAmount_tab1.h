#pragma once

#include "PpgWizardPage.h"

#include <memory>

class CWSAgeAmtData;

namespace Ui {
class WSAgeAmount_tab1;
}

// The age amount worksheet (lines 30100 and 58080). The form's calculation sets every amount, so
// the page only shows them.
class WSAgeAmount_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    WSAgeAmount_tab1(CWSAgeAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
    ~WSAgeAmount_tab1() override;

    void AssociateFormData() override;

private:
    std::unique_ptr<Ui::WSAgeAmount_tab1> m_ui;
};

#pragma once

#include "PpgWizardPage.h"

#include <memory>

class DataWSAdoptionExpense;

namespace Ui {
class WSAdoptionExpense_tab1;
}

// The adoption expenses worksheet (lines 31300 and 58330): the net expenses of each child adopted.
class WSAdoptionExpense_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    WSAdoptionExpense_tab1(DataWSAdoptionExpense *worksheet, CTaxData_Form *form, QWidget *parent);
    ~WSAdoptionExpense_tab1() override;

    void AssociateFormData() override;

private:
    std::unique_ptr<Ui::WSAdoptionExpense_tab1> m_ui;
};

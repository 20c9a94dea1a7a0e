#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSAdoptionExpense;

namespace Ui {
class WSAdoptionExpense_tab1;
}

// The adoption expenses worksheet (lines 31300 and 58330): the net expenses of each child adopted.
class WSAdoptionExpense_tab1 : public DesignedPage<PpgWizardPage, Ui::WSAdoptionExpense_tab1>
{
    Q_OBJECT

public:
    WSAdoptionExpense_tab1(DataWSAdoptionExpense *worksheet, CTaxData_Form *form, QWidget *parent);
};

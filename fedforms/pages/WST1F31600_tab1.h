#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWST1F31600;

namespace Ui {
class WST1F31600_tab1;
}

// The disability amount worksheet (line 31600): the claim and the supplement for a minor.
class WST1F31600_tab1 : public DesignedPage<PpgWizardPage, Ui::WST1F31600_tab1>
{
    Q_OBJECT

public:
    WST1F31600_tab1(DataWST1F31600 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWST1F31400;

namespace Ui {
class WST1F31400_tab1;
}

// The pension income amount worksheet (line 31400).
class WST1F31400_tab1 : public DesignedPage<PpgWizardPage, Ui::WST1F31400_tab1>
{
    Q_OBJECT

public:
    WST1F31400_tab1(DataWST1F31400 *worksheet, CTaxData_Form *form, QWidget *parent);
};

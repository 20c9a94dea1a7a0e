#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWST1F41300;

namespace Ui {
class WST1F41300_tab1;
}

// The labour-sponsored funds tax credit worksheet (line 41300).
class WST1F41300_tab1 : public DesignedPage<PpgWizardPage, Ui::WST1F41300_tab1>
{
    Q_OBJECT

public:
    WST1F41300_tab1(DataWST1F41300 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSF22100;

namespace Ui {
class WSF22100_tab1;
}

// The page of the carrying-charges worksheet of Schedule 4 line 22100.
class WSF22100_tab1 : public DesignedPage<PpgWizardPage, Ui::WSF22100_tab1>
{
    Q_OBJECT

public:
    WSF22100_tab1(DataWSF22100 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSForeignSource;

namespace Ui {
class WSForeignSource_tab1;
}

// The page of the foreign-source income worksheet of Schedule 4.
class WSForeignSource_tab1 : public DesignedPage<PpgWizardPage, Ui::WSForeignSource_tab1>
{
    Q_OBJECT

public:
    WSForeignSource_tab1(DataWSForeignSource *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSSch9Line1;

namespace Ui {
class WSSch9Line1_tab1;
}

// A worksheet of Schedule 9: the donations of the slips, shown, and the others, typed.
class WSSch9Line1_tab1 : public DesignedPage<PpgWizardPage, Ui::WSSch9Line1_tab1>
{
    Q_OBJECT

public:
    WSSch9Line1_tab1(DataWSSch9Line1 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSSch9Fld32900;

namespace Ui {
class WSSch9Fld32900_tab1;
}

// A worksheet of Schedule 9: the donations of the slips, shown, and the others, typed.
class WSSch9Fld32900_tab1 : public DesignedPage<PpgWizardPage, Ui::WSSch9Fld32900_tab1>
{
    Q_OBJECT

public:
    WSSch9Fld32900_tab1(DataWSSch9Fld32900 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "WorksheetPage.h"

class DataWST1F20700;

namespace Ui {
class WST1F20700_tab1;
}

// The T1 line 20700 worksheet: registered pension plan deduction.
class WST1F20700_tab1 : public WorksheetPage<DataWST1F20700, Ui::WST1F20700_tab1>
{
    Q_OBJECT

public:
    WST1F20700_tab1(DataWST1F20700 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "WorksheetPage.h"

class DataWST1F15000;

namespace Ui {
class WST1F15000_tab1;
}

// The T1 line 15000 worksheet: amounts 52920 and 52930 of a part-year resident.
class WST1F15000_tab1 : public WorksheetPage<DataWST1F15000, Ui::WST1F15000_tab1>
{
    Q_OBJECT

public:
    WST1F15000_tab1(DataWST1F15000 *worksheet, CTaxData_Form *form, QWidget *parent);
};

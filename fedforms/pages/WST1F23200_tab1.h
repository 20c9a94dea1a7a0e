#pragma once

#include "WorksheetPage.h"

class DataWST1F23200;

namespace Ui {
class WST1F23200_tab1;
}

// The T1 line 23200 worksheet: other deductions and five supporting amounts.
class WST1F23200_tab1 : public WorksheetPage<DataWST1F23200, Ui::WST1F23200_tab1>
{
    Q_OBJECT

public:
    WST1F23200_tab1(DataWST1F23200 *worksheet, CTaxData_Form *form, QWidget *parent);
};

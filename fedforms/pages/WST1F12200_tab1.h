#pragma once

#include "WorksheetPage.h"

class DataWST1F12200;

namespace Ui {
class WST1F12200_tab1;
}

// The T1 line 12200 worksheet: partnership income and its supporting entries.
class WST1F12200_tab1 : public WorksheetPage<DataWST1F12200, Ui::WST1F12200_tab1>
{
    Q_OBJECT

public:
    WST1F12200_tab1(DataWST1F12200 *worksheet, CTaxData_Form *form, QWidget *parent);
};

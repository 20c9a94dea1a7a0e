#pragma once

#include "WorksheetPage.h"

class DataWST1F12900;

namespace Ui {
class WST1F12900_tab1;
}

// The T1 line 12900 worksheet: RRSP income.
class WST1F12900_tab1 : public WorksheetPage<DataWST1F12900, Ui::WST1F12900_tab1>
{
    Q_OBJECT

public:
    WST1F12900_tab1(DataWST1F12900 *worksheet, CTaxData_Form *form, QWidget *parent);
};

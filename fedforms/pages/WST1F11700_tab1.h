#pragma once

#include "WorksheetPage.h"

class DataWST1F11700;

namespace Ui {
class WST1F11700_tab1;
}

// The T1 line 11700 worksheet: universal child care benefit.
class WST1F11700_tab1 : public WorksheetPage<DataWST1F11700, Ui::WST1F11700_tab1>
{
    Q_OBJECT

public:
    WST1F11700_tab1(DataWST1F11700 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "WorksheetPage.h"

class DataWST1F14400;

namespace Ui {
class WST1F14400_tab1;
}

// The T1 line 14400 worksheet: workers' compensation benefits.
class WST1F14400_tab1 : public WorksheetPage<DataWST1F14400, Ui::WST1F14400_tab1>
{
    Q_OBJECT

public:
    WST1F14400_tab1(DataWST1F14400 *worksheet, CTaxData_Form *form, QWidget *parent);
};

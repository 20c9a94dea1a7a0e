#pragma once

#include "WorksheetPage.h"

class DataWST1F10400;

namespace Ui {
class WST1F10400_tab1;
}

// The T1 line 10400 worksheet: other employment income.
class WST1F10400_tab1 : public WorksheetPage<DataWST1F10400, Ui::WST1F10400_tab1>
{
    Q_OBJECT

public:
    WST1F10400_tab1(DataWST1F10400 *worksheet, CTaxData_Form *form, QWidget *parent);
};

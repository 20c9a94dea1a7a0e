#pragma once

#include "WorksheetPage.h"

class DataWST1F13000;

namespace Ui {
class WST1F13000_tab1;
}

// The T1 line 13000 worksheet: other income.
class WST1F13000_tab1 : public WorksheetPage<DataWST1F13000, Ui::WST1F13000_tab1>
{
    Q_OBJECT

public:
    WST1F13000_tab1(DataWST1F13000 *worksheet, CTaxData_Form *form, QWidget *parent);
};

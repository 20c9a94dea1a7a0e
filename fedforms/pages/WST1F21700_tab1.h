#pragma once

#include "WorksheetPage.h"

class DataWST1F21700;

namespace Ui {
class WST1F21700_tab1;
}

// The T1 line 21700 worksheet: allowable business investment loss.
class WST1F21700_tab1 : public WorksheetPage<DataWST1F21700, Ui::WST1F21700_tab1>
{
    Q_OBJECT

public:
    WST1F21700_tab1(DataWST1F21700 *worksheet, CTaxData_Form *form, QWidget *parent);
};

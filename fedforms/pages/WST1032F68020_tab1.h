#pragma once

#include "WorksheetPage.h"

class DataWST1032F68020;

namespace Ui {
class WST1032F68020_tab1;
}

// The T1032 line 68020 worksheet: the pensioner's eligible pension income and the part of it the
// transferee cannot count.
class WST1032F68020_tab1 : public WorksheetPage<DataWST1032F68020, Ui::WST1032F68020_tab1>
{
    Q_OBJECT

public:
    WST1032F68020_tab1(DataWST1032F68020 *worksheet, CTaxData_Form *form, QWidget *parent);
};

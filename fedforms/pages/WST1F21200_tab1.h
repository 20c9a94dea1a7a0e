#pragma once

#include "WorksheetPage.h"

class DataWST1F21200;

namespace Ui {
class WST1F21200_tab1;
}

// The T1 line 21200 worksheet: union dues.
class WST1F21200_tab1 : public WorksheetPage<DataWST1F21200, Ui::WST1F21200_tab1>
{
    Q_OBJECT

public:
    WST1F21200_tab1(DataWST1F21200 *worksheet, CTaxData_Form *form, QWidget *parent);
};

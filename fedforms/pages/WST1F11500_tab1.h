#pragma once

#include "WorksheetPage.h"

class DataWST1F11500;

namespace Ui {
class WST1F11500_tab1;
}

// The T1 line 11500 worksheet: other pensions and superannuation.
class WST1F11500_tab1 : public WorksheetPage<DataWST1F11500, Ui::WST1F11500_tab1>
{
    Q_OBJECT

public:
    WST1F11500_tab1(DataWST1F11500 *worksheet, CTaxData_Form *form, QWidget *parent);
};

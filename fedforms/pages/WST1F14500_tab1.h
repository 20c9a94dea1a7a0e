#pragma once

#include "WorksheetPage.h"

class DataWST1F14500;

namespace Ui {
class WST1F14500_tab1;
}

// The T1 line 14500 worksheet: social assistance payments.
class WST1F14500_tab1 : public WorksheetPage<DataWST1F14500, Ui::WST1F14500_tab1>
{
    Q_OBJECT

public:
    WST1F14500_tab1(DataWST1F14500 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "WorksheetPage.h"

class DataWST1F21300;

namespace Ui {
class WST1F21300_tab1;
}

// The T1 line 21300 worksheet: UCCB repayment.
class WST1F21300_tab1 : public WorksheetPage<DataWST1F21300, Ui::WST1F21300_tab1>
{
    Q_OBJECT

public:
    WST1F21300_tab1(DataWST1F21300 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "WorksheetPage.h"

class DataWST1F45200;

namespace Ui {
class WST1F45200_tab1;
}

// The worksheet of line 45200, the refundable medical expense supplement. Beside line 21 it says
// why the line gives nothing where the T1 refuses it.
class WST1F45200_tab1 : public WorksheetPage<DataWST1F45200, Ui::WST1F45200_tab1>
{
    Q_OBJECT

public:
    WST1F45200_tab1(DataWST1F45200 *worksheet, CTaxData_Form *form, QWidget *parent);

    void GetDataFromDoc() override;
};

#pragma once

#include "WorksheetPage.h"

class DataWSSch9Line1;

namespace Ui {
class WSSch9Line1_tab1;
}

// The Schedule 9 line 1 donations worksheet.
class WSSch9Line1_tab1 : public WorksheetPage<DataWSSch9Line1, Ui::WSSch9Line1_tab1>
{
    Q_OBJECT

public:
    WSSch9Line1_tab1(DataWSSch9Line1 *worksheet, CTaxData_Form *form, QWidget *parent);
};

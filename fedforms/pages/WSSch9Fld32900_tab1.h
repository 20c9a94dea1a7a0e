#pragma once

#include "WorksheetPage.h"

class DataWSSch9Fld32900;

namespace Ui {
class WSSch9Fld32900_tab1;
}

// The Schedule 9 worksheet of gifts to government bodies (line 32900).
class WSSch9Fld32900_tab1 : public WorksheetPage<DataWSSch9Fld32900, Ui::WSSch9Fld32900_tab1>
{
    Q_OBJECT

public:
    WSSch9Fld32900_tab1(DataWSSch9Fld32900 *worksheet, CTaxData_Form *form, QWidget *parent);
};

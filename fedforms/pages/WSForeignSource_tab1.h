#pragma once

#include "WorksheetPage.h"

class DataWSForeignSource;

namespace Ui {
class WSForeignSource_tab1;
}

// The Schedule 4 foreign-source income worksheet.
class WSForeignSource_tab1 : public WorksheetPage<DataWSForeignSource, Ui::WSForeignSource_tab1>
{
    Q_OBJECT

public:
    WSForeignSource_tab1(DataWSForeignSource *worksheet, CTaxData_Form *form, QWidget *parent);
};

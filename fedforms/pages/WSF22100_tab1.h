#pragma once

#include "WorksheetPage.h"

class DataWSF22100;

namespace Ui {
class WSF22100_tab1;
}

// The Schedule 4 carrying charges worksheet of line 22100.
class WSF22100_tab1 : public WorksheetPage<DataWSF22100, Ui::WSF22100_tab1>
{
    Q_OBJECT

public:
    WSF22100_tab1(DataWSF22100 *worksheet, CTaxData_Form *form, QWidget *parent);
};

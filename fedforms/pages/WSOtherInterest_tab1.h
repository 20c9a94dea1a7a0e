#pragma once

#include "WorksheetPage.h"

class DataWSOtherInterest;

namespace Ui {
class WSOtherInterest_tab1;
}

// The Schedule 4 other interest worksheet: bank, bond, trust and mortgage interest.
class WSOtherInterest_tab1 : public WorksheetPage<DataWSOtherInterest, Ui::WSOtherInterest_tab1>
{
    Q_OBJECT

public:
    WSOtherInterest_tab1(DataWSOtherInterest *worksheet, CTaxData_Form *form, QWidget *parent);
};

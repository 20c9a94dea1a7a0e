#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWSOtherInterest;

namespace Ui {
class WSOtherInterest_tab1;
}

// The page of the other-interest worksheet of Schedule 4.
class WSOtherInterest_tab1 : public DesignedPage<PpgWizardPage, Ui::WSOtherInterest_tab1>
{
    Q_OBJECT

public:
    WSOtherInterest_tab1(DataWSOtherInterest *worksheet, CTaxData_Form *form, QWidget *parent);
};

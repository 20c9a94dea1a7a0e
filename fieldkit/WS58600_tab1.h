#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWS58600;

namespace Ui {
class WS58600_tab1;
}

// Tuition amounts transferred from children or grandchildren (line 58600): each child's designated
// amount, the total and the amount the form claims.
class WS58600_tab1 : public DesignedPage<PpgWizardPage, Ui::WS58600_tab1>
{
    Q_OBJECT

public:
    WS58600_tab1(DataWS58600 *worksheet, CTaxData_Form *form, QWidget *parent);
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSAgeAmtData;

namespace Ui {
class WSAgeAmount_tab1;
}

// The age amount worksheet (lines 30100 and 58080). The form's calculation sets every amount, so
// the page only shows them.
class WSAgeAmount_tab1 : public DesignedPage<PpgWizardPage, Ui::WSAgeAmount_tab1>
{
    Q_OBJECT

public:
    WSAgeAmount_tab1(CWSAgeAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
};

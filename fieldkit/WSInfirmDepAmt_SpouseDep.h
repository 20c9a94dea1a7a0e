#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSInfirmDepAmtData;

namespace Ui {
class WSInfirmDepAmt_SpouseDep;
}

// The first page of the caregiver amount of the provinces that allow it for the spouse or
// common-law partner (lines 58175, 58185): the person is the spouse or a dependant. Choosing the
// person shows the worksheet recalculated at once; the return is recalculated when the worksheet
// dialog closes.
class WSInfirmDepAmt_SpouseDep : public DesignedPage<PpgWizardPage, Ui::WSInfirmDepAmt_SpouseDep>
{
    Q_OBJECT

public:
    WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

    void AssociateFormData() override;

private:
    void recalculate();
};

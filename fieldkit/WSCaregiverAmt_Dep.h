#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSCaregiverAmtData;

namespace Ui {
class WSCaregiverAmt_Dep;
}

// One dependant's page of the caregiver amount (line 58400). Choosing the dependant shows the
// worksheet recalculated at once; the return is recalculated when the worksheet dialog closes.
class WSCaregiverAmt_Dep : public DesignedPage<PpgWizardPage, Ui::WSCaregiverAmt_Dep>
{
    Q_OBJECT

public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

    void AssociateFormData() override;

private:
    void recalculate();
};

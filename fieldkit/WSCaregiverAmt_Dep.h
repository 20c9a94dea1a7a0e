#pragma once

#include "PpgWizardPage.h"

#include <memory>

class CWSCaregiverAmtData;

namespace Ui {
class WSCaregiverAmt_Dep;
}

// One dependant's page of the caregiver amount (line 58400). Choosing the dependant shows the
// worksheet recalculated at once; the return is recalculated when the worksheet dialog closes.
class WSCaregiverAmt_Dep : public PpgWizardPage
{
    Q_OBJECT

public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
    ~WSCaregiverAmt_Dep() override;

    void AssociateFormData() override;

private:
    void recalculate();

    std::unique_ptr<Ui::WSCaregiverAmt_Dep> m_ui;
};

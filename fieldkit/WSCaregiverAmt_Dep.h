#pragma once

#include "DependantWorksheetPage.h"
#include "DesignedPage.h"

class CWSCaregiverAmtData;

namespace Ui {
class WSCaregiverAmt_Dep;
}

// One dependant's page of the caregiver amount (line 58400).
class WSCaregiverAmt_Dep : public DesignedPage<DependantWorksheetPage, Ui::WSCaregiverAmt_Dep>
{
    Q_OBJECT

public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent);
};

#include "WSCaregiverAmt_Dep.h"

#include "CWSCaregiverAmtData.h"

#include "ui_WSCaregiverAmt_Dep.h"

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(
    CWSCaregiverAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

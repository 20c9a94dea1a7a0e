#include "WorksheetMedExp_tab1.h"

#include "DataWorksheetMedExp.h"
#include "ui_PpgWorksheetMedExp_tab1.h"

WorksheetMedExp_tab1::WorksheetMedExp_tab1(
    DataWorksheetMedExp *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

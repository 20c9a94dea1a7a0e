#include "WST1F20700_tab1.h"

#include "DataWST1F20700.h"
#include "ui_WST1F20700_tab1.h"

WST1F20700_tab1::WST1F20700_tab1(DataWST1F20700 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

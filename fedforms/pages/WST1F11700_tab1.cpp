#include "WST1F11700_tab1.h"

#include "DataWST1F11700.h"
#include "ui_WST1F11700_tab1.h"

WST1F11700_tab1::WST1F11700_tab1(DataWST1F11700 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

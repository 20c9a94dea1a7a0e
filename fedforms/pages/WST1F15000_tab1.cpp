#include "WST1F15000_tab1.h"

#include "DataWST1F15000.h"
#include "ui_WST1F15000_tab1.h"

WST1F15000_tab1::WST1F15000_tab1(DataWST1F15000 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

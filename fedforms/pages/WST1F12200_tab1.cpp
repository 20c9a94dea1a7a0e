#include "WST1F12200_tab1.h"

#include "DataWST1F12200.h"
#include "ui_WST1F12200_tab1.h"

WST1F12200_tab1::WST1F12200_tab1(DataWST1F12200 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

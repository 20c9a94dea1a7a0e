#include "WST1F13000_tab1.h"

#include "DataWST1F13000.h"
#include "ui_WST1F13000_tab1.h"

WST1F13000_tab1::WST1F13000_tab1(DataWST1F13000 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

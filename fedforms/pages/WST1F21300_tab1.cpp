#include "WST1F21300_tab1.h"

#include "DataWST1F21300.h"
#include "ui_WST1F21300_tab1.h"

WST1F21300_tab1::WST1F21300_tab1(DataWST1F21300 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

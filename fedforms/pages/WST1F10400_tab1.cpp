#include "WST1F10400_tab1.h"

#include "DataWST1F10400.h"
#include "ui_WST1F10400_tab1.h"

WST1F10400_tab1::WST1F10400_tab1(DataWST1F10400 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

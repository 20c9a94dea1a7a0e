#include "WST1F14400_tab1.h"

#include "DataWST1F14400.h"
#include "ui_WST1F14400_tab1.h"

WST1F14400_tab1::WST1F14400_tab1(DataWST1F14400 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

#include "WST1032F68020_tab1.h"

#include "DataWST1032F68020.h"
#include "ui_WST1032F68020_tab1.h"

WST1032F68020_tab1::WST1032F68020_tab1(
    DataWST1032F68020 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

#include "WST1F11500_tab1.h"

#include "DataWST1F11500.h"
#include "ui_WST1F11500_tab1.h"

WST1F11500_tab1::WST1F11500_tab1(DataWST1F11500 *worksheet, CTaxData_Form *form, QWidget *parent)
    : WorksheetPage(worksheet, form, parent)
{ }

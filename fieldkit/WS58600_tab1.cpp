#include "WS58600_tab1.h"

#include "DataWS58600.h"

#include "ui_WS58600_tab1.h"

WS58600_tab1::WS58600_tab1(DataWS58600 *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

#include "WSForeignSource_tab1.h"

#include "DataWSForeignSource.h"

#include "ui_WSForeignSource_tab1.h"

WSForeignSource_tab1::WSForeignSource_tab1(
    DataWSForeignSource *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

#include "WSF22100_tab1.h"

#include "DataWSF22100.h"

#include "ui_WSF22100_tab1.h"

WSF22100_tab1::WSF22100_tab1(DataWSF22100 *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

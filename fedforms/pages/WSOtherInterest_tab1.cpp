#include "WSOtherInterest_tab1.h"

#include "DataWSOtherInterest.h"

#include "ui_WSOtherInterest_tab1.h"

WSOtherInterest_tab1::WSOtherInterest_tab1(
    DataWSOtherInterest *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

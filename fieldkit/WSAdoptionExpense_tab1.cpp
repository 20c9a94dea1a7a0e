#include "WSAdoptionExpense_tab1.h"

#include "DataWSAdoptionExpense.h"

#include "ui_WSAdoptionExpense_tab1.h"

WSAdoptionExpense_tab1::WSAdoptionExpense_tab1(
    DataWSAdoptionExpense *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

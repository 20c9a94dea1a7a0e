#include "WSSch9Fld32900_tab1.h"

#include "DataWSSch9Fld32900.h"
#include "ui_WSSch9Fld32900_tab1.h"

WSSch9Fld32900_tab1::WSSch9Fld32900_tab1(
    DataWSSch9Fld32900 *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

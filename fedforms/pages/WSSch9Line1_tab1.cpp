#include "WSSch9Line1_tab1.h"

#include "DataWSSch9Line1.h"
#include "ui_WSSch9Line1_tab1.h"

WSSch9Line1_tab1::WSSch9Line1_tab1(DataWSSch9Line1 *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

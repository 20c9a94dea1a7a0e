#include "WSAgeAmount_tab1.h"

#include "CWSAgeAmtData.h"

#include "ui_WSAgeAmount_tab1.h"

WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

#include "WST1F22900_tab1.h"

#include "ui_WST1F22900_tab1.h"

WST1F22900_tab1::WST1F22900_tab1(QWidget *parent)
    : DesignedPage(nullptr, nullptr, parent)
{ }

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_TL2_New_tab1;
}

// TL2 page 1: the employee and the Part 2A trips.
class TaxForm_TL2_New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_TL2_New_tab1>
{
    Q_OBJECT

public:
    TaxForm_TL2_New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_TL2_New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
};

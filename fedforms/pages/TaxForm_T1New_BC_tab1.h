#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_BC_tab1;
}

// The T1 identification page for British Columbia.
class TaxForm_T1New_BC_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_BC_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1New_BC_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
};

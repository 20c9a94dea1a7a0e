#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T776New_tab2;
}

// T776 page 2: expenses with their personal portions and the net income.
class TaxForm_T776New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T776New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T776New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T776New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};

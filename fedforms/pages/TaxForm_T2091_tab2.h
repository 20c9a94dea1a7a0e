#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2091_tab2;
}

// T2091 page 2: the capital gain, Parts 1 to 4.
class TaxForm_T2091_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2091_tab2>
{
    Q_OBJECT

public:
    TaxForm_T2091_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2091_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};

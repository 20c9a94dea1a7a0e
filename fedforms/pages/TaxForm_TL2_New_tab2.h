#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_TL2_New_tab2;
}

// TL2 page 2: the Part 2B trips of long-haul truck drivers.
class TaxForm_TL2_New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_TL2_New_tab2>
{
    Q_OBJECT

public:
    TaxForm_TL2_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_TL2_New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_TL2_New_tab3;
}

// TL2 page 3: the claim, the certifications and the employer's Part 3.
class TaxForm_TL2_New_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_TL2_New_tab3>
{
    Q_OBJECT

public:
    TaxForm_TL2_New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_TL2_New_tab3(const char *title, CTaxData_Form *form, QWidget *owner);
};

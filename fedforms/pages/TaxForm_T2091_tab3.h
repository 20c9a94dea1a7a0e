#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2091_tab3;
}

// T2091 page 3: the worksheet years, the elected amounts, Chart 1 and Part 1.
class TaxForm_T2091_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2091_tab3>
{
    Q_OBJECT

public:
    TaxForm_T2091_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2091_tab3(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

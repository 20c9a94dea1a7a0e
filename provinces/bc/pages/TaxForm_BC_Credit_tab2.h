#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_Credit_tab2;
}

// BC479 page 2: the venture capital, mining, clean buildings and training credits.
class TaxForm_BC_Credit_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_Credit_tab2>
{
    Q_OBJECT

public:
    TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

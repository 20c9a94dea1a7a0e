#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_Credit_tab3;
}

// BC479 page 3: the renter's tax credit and the British Columbia credits.
class TaxForm_BC_Credit_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_Credit_tab3>
{
    Q_OBJECT

public:
    TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

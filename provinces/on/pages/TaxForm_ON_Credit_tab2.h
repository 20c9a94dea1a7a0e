#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON_Credit_tab2;
}

// Page 2 of ON479: political contribution, flow-through share and co-operative education credits.
class TaxForm_ON_Credit_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON_Credit_tab2>
{
    Q_OBJECT

public:
    TaxForm_ON_Credit_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

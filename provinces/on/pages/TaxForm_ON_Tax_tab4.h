#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab4;
}

// Page 4 of ON428: low-income and food donation credits, the health premium and Ontario tax.
class TaxForm_ON_Tax_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON_Tax_tab4>
{
    Q_OBJECT

public:
    TaxForm_ON_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

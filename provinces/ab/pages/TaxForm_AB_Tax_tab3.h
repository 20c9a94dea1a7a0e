#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_AB_Tax_tab3;
}

// Page 3 of AB428: Alberta tax and the refundable investment tax credits.
class TaxForm_AB_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_AB_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_AB_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

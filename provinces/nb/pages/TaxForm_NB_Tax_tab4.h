#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NB_Tax_tab4;
}

// Page 4 of NB428: the low-income tax reduction, the credits of Part C and the New
// Brunswick tax.
class TaxForm_NB_Tax_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NB_Tax_tab4>
{
    Q_OBJECT

public:
    TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

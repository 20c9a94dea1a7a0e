#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NL_Tax_tab4;
}

// Page 4 of NL428: the low-income tax reduction.
class TaxForm_NL_Tax_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NL_Tax_tab4>
{
    Q_OBJECT

public:
    TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON428_A_tab2;
}

// Page 2 of ON428-A: Part B for a person with a spouse or common-law partner.
class TaxForm_ON428_A_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON428_A_tab2>
{
    Q_OBJECT

public:
    TaxForm_ON428_A_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

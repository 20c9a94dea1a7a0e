#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch8_14_tab5;
}

// Schedule 8 page 5: the overpayment or the contributions payable on self-employment.
class TaxForm_Sch8_14_tab5 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch8_14_tab5>
{
    Q_OBJECT

public:
    TaxForm_Sch8_14_tab5(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

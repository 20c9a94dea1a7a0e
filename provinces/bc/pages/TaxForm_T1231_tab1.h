#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1231_tab1;
}

// T1231: the mining flow-through share tax credit, its claim and its carryback.
class TaxForm_T1231_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1231_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1231_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

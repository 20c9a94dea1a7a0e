#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON479_A_tab1;
}

// The page of ON479-A.
class TaxForm_ON479_A_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON479_A_tab1>
{
    Q_OBJECT

public:
    TaxForm_ON479_A_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

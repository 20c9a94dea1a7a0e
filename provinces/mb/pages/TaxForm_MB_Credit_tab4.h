#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab4;
}

// Page 4 of MB479: the school tax credit for homeowners and the EIA factor.
class TaxForm_MB_Credit_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_Credit_tab4>
{
    Q_OBJECT

public:
    TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab2;
}

// Page 2 of MB479: the education property tax credit.
class TaxForm_MB_Credit_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_Credit_tab2>
{
    Q_OBJECT

public:
    TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

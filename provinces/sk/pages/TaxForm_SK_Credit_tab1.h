#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SK_Credit_tab1;
}

// The page of SK479: adjusted family income and the active families benefit of up to four
// children chosen from the dependant list.
class TaxForm_SK_Credit_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SK_Credit_tab1>
{
    Q_OBJECT

public:
    TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

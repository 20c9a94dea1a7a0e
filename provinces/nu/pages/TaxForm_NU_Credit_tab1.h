#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NU_Credit_tab1;
}

// The page of NU479, Nunavut credits.
class TaxForm_NU_Credit_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NU_Credit_tab1>
{
    Q_OBJECT

public:
    TaxForm_NU_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

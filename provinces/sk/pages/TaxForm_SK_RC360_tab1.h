#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SK_RC360_tab1;
}

// The page of RC360: the graduate tuition tax credit of up to three certificates.
class TaxForm_SK_RC360_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SK_RC360_tab1>
{
    Q_OBJECT

public:
    TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

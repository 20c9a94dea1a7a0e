#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

class TaxData_MB_Credit;

namespace Ui {
class TaxForm_MB_Credit_tab1;
}

// Page 1 of MB479: family income and the personal tax credit.
class TaxForm_MB_Credit_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_Credit_tab1>
{
    Q_OBJECT

public:
    TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

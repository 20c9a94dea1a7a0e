#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NS_Credit_tab1;
}

// The page of NS479.
class TaxForm_NS_Credit_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NS_Credit_tab1>
{
    Q_OBJECT

public:
    TaxForm_NS_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

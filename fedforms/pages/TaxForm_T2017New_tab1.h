#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2017New_tab1;
}

// T2017 page 1: the farm, fishing and small business share reserves.
class TaxForm_T2017New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2017New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T2017New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

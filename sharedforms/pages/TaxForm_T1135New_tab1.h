#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1135New_tab1;
}

// T1135 page 1: the reporting taxpayer, the address and the tax year.
class TaxForm_T1135New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1135New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1135New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

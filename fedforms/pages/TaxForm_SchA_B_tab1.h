#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SchA_B_tab1;
}

// Schedule A of a non-resident's return: income from Canadian and foreign sources, net world
// income.
class TaxForm_SchA_B_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SchA_B_tab1>
{
    Q_OBJECT

public:
    TaxForm_SchA_B_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_SchA_B_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

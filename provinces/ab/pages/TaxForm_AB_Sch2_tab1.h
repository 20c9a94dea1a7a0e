#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_AB_Sch2_tab1;
}

// The page of Alberta Schedule 2: amounts transferred from the spouse.
class TaxForm_AB_Sch2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_AB_Sch2_tab1>
{
    Q_OBJECT

public:
    TaxForm_AB_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

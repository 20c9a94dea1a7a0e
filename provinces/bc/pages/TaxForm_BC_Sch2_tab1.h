#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_Sch2_tab1;
}

// The page of British Columbia Schedule 2: the spouse's amounts and the amount transferred.
class TaxForm_BC_Sch2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_Sch2_tab1>
{
    Q_OBJECT

public:
    TaxForm_BC_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

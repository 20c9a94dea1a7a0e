#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SK_Sch2_tab1;
}

// The page of Saskatchewan Schedule 2: the spouse's amounts and the amount transferred.
class TaxForm_SK_Sch2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SK_Sch2_tab1>
{
    Q_OBJECT

public:
    TaxForm_SK_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

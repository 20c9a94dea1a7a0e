#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_AB_Sch11_tab1;
}

// The page of Alberta Schedule 11: unused tuition and education amounts.
class TaxForm_AB_Sch11_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_AB_Sch11_tab1>
{
    Q_OBJECT

public:
    TaxForm_AB_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_Sch11_tab1;
}

// The page of British Columbia Schedule 11: tuition amounts claimed, transferred and carried
// forward.
class TaxForm_BC_Sch11_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_Sch11_tab1>
{
    Q_OBJECT

public:
    TaxForm_BC_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

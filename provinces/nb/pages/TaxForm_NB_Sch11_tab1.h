#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NB_Sch11_tab1;
}

// The page of New Brunswick Schedule 11.
class TaxForm_NB_Sch11_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NB_Sch11_tab1>
{
    Q_OBJECT

public:
    TaxForm_NB_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

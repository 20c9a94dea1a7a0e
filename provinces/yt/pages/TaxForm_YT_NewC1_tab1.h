#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_NewC1_tab1;
}

// The page of YT432, Yukon First Nations tax; it only shows what the calculation works out.
class TaxForm_YT_NewC1_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_NewC1_tab1>
{
    Q_OBJECT

public:
    TaxForm_YT_NewC1_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

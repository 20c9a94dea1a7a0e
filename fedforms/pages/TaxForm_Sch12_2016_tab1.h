#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch12_2016_tab1;
}

// Schedule 12: up to fourteen home accessibility expenses and the amount claimed.
class TaxForm_Sch12_2016_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch12_2016_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch12_2016_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch12_2016_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_Credit_tab1;
}

// The page of YT479, Yukon credits.
class TaxForm_YT_Credit_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_Credit_tab1>
{
    Q_OBJECT

public:
    TaxForm_YT_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

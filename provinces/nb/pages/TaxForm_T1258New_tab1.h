#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1258New_tab1;
}

// The page of T1258, the New Brunswick small business investor tax credit.
class TaxForm_T1258New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1258New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1258New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

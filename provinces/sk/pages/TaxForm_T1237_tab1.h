#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1237_tab1;
}

// The page of T1237: the Saskatchewan farm and small business capital gains tax credit.
class TaxForm_T1237_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1237_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1237_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch2_tab1;
}

// The page of Schedule 2: the partner's unused amounts, their adjusted taxable income and the
// transfer.
class TaxForm_Sch2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch2_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch2_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

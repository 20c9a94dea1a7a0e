#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch13_tab1;
}

// The Schedule 13 page: EI premiums on self-employment and other eligible earnings.
class TaxForm_Sch13_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch13_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch13_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

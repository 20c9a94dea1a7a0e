#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2017New_tab2;
}

// T2017 page 2: reserves for dispositions to a child, all other reserves and line 67060.
class TaxForm_T2017New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2017New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T2017New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

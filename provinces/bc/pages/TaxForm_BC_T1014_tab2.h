#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_T1014_tab2;
}

// T1014 page 2: the enhanced credit and the training tax credit.
class TaxForm_BC_T1014_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_T1014_tab2>
{
    Q_OBJECT

public:
    TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

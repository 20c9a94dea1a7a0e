#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_T1014_1_tab1;
}

// T1014-1: the training tax credit of an employer and its employee worksheet.
class TaxForm_BC_T1014_1_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_T1014_1_tab1>
{
    Q_OBJECT

public:
    TaxForm_BC_T1014_1_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1014_2_tab1;
}

// T1014-2: the shipbuilding and ship repair industry tax credit and its employee worksheet.
class TaxForm_T1014_2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1014_2_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1014_2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T4RIF_tab1;
}

// The T4RIF slip page: title, the two death flags and the boxes.
class TaxForm_Slip_T4RIF_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T4RIF_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T4RIF_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

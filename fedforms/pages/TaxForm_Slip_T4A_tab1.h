#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T4A_tab1;
}

// The first T4A slip page: title, flags and the boxes from 15 to 150.
class TaxForm_Slip_T4A_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T4A_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T4A_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

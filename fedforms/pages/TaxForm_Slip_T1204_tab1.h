#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T1204_tab1;
}

// The T1204 slip page: government service contract payments.
class TaxForm_Slip_T1204_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T1204_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T1204_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

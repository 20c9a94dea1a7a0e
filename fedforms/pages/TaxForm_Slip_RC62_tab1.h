#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_RC62_tab1;
}

// The RC62 slip page: the benefit paid and repaid.
class TaxForm_Slip_RC62_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_RC62_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_RC62_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

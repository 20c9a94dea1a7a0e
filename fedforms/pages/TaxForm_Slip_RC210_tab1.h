#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_RC210_tab1;
}

// The RC210 slip page: the advance Canada workers benefit paid; it has no delete button.
class TaxForm_Slip_RC210_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_RC210_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_RC210_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T5006_tab1;
}

// The T5006 slip page: nickname, annuitant and the shares bought with their consideration and
// assistance.
class TaxForm_Slip_T5006_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T5006_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T5006_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

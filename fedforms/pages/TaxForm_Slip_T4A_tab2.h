#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T4A_tab2;
}

// The second T4A slip page, built by title: the boxes from 152 up.
class TaxForm_Slip_T4A_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T4A_tab2>
{
    Q_OBJECT

public:
    TaxForm_Slip_T4A_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

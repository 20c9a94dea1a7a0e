#pragma once

#include "DesignedPage.h"
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_NB_tab1;
}

// The T1 identification page for New Brunswick: the common page with the two climate action
// incentive questions, for April 1, 2023 and April 1, 2024.
class TaxForm_T1New_NB_tab1
    : public DesignedPage<TaxForm_T1New_Page1_Base, Ui::TaxForm_T1New_NB_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1New_NB_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

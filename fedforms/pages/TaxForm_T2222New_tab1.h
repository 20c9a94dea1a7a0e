#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2222New_tab1;
}

// T2222 page 1: the places of residence and the residency deduction.
class TaxForm_T2222New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2222New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T2222New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2222New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1159_Page1;
}

// T1159, the section 216 return: identification, income, deductions and the federal tax chart.
class TaxForm_T1159_Page1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1159_Page1>
{
    Q_OBJECT

public:
    TaxForm_T1159_Page1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1159_Page1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BoundFormPage.h"

class TaxData_T1159;

namespace Ui {
class TaxForm_T1159_Page1;
}

// T1159 page 1, the section 216 return's identification, income and deductions; every widget
// binds by its name, and the number the person files under keeps its digits as typed.
class TaxForm_T1159_Page1 : public BoundFormPage<TaxData_T1159, Ui::TaxForm_T1159_Page1>
{
    Q_OBJECT

public:
    TaxForm_T1159_Page1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1159_Page1(const char *title, CTaxData_Form *form, QWidget *owner);

protected:
    void prepareBinding() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2204_New_tab2;
}

// The T2204 page: the employee's overpayment of EI premiums. Its one page keeps the name of the
// second.
class TaxForm_T2204_New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2204_New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T2204_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2091_tab4;
}

// T2091 page 4: Parts 2 and 3 of the worksheet.
class TaxForm_T2091_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2091_tab4>
{
    Q_OBJECT

public:
    TaxForm_T2091_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2091_tab4(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

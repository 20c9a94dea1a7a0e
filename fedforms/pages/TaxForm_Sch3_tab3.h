#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch3_tab3;
}

// Schedule 3 page 3: lines 16100 to 19900 and the principal residence designation.
class TaxForm_Sch3_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch3_tab3>
{
    Q_OBJECT

public:
    TaxForm_Sch3_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch3_tab4;
}

// Schedule 3 page 4: the property-flipping question and its life events.
class TaxForm_Sch3_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch3_tab4>
{
    Q_OBJECT

public:
    TaxForm_Sch3_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

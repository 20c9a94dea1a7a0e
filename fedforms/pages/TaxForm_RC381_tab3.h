#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_RC381_tab3;
}

// RC381 page 3: the QPP lines of Part 3 and the totals of both plans.
class TaxForm_RC381_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_RC381_tab3>
{
    Q_OBJECT

public:
    TaxForm_RC381_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

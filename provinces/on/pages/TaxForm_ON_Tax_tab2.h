#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab2;
}

// Page 2 of ON428: pension, disability, tuition, medical and donation credits to line 61.
class TaxForm_ON_Tax_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON_Tax_tab2>
{
    Q_OBJECT

public:
    TaxForm_ON_Tax_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

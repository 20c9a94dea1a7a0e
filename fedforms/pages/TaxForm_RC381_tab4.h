#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_RC381_tab4;
}

// RC381 page 4: CPP on self-employment and other earnings.
class TaxForm_RC381_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_RC381_tab4>
{
    Q_OBJECT

public:
    TaxForm_RC381_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

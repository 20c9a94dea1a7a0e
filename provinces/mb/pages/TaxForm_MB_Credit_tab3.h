#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab3;
}

// Page 3 of MB479: the renters tax credit and the seniors school tax rebate.
class TaxForm_MB_Credit_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_Credit_tab3>
{
    Q_OBJECT

public:
    TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_RC71_tab1;
}

// RC71 e-signature page: the request id and the buttons that send the form or ask for its status.
class TaxForm_RC71_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_RC71_tab1>
{
    Q_OBJECT

public:
    TaxForm_RC71_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

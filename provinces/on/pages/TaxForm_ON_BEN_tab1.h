#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON_BEN_tab1;
}

// Page 1 of ON-BEN: the applications.
class TaxForm_ON_BEN_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON_BEN_tab1>
{
    Q_OBJECT

public:
    TaxForm_ON_BEN_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

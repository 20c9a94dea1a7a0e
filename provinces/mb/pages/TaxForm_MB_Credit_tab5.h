#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab5;
}

// Page 5 of MB479: the other Manitoba credits.
class TaxForm_MB_Credit_tab5 : public DesignedPage<BaseTaxPage, Ui::TaxForm_MB_Credit_tab5>
{
    Q_OBJECT

public:
    TaxForm_MB_Credit_tab5(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2091_tab1;
}

// T2091 page 1: the property, the designation and the years and amounts the gain is worked out
// from.
class TaxForm_T2091_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2091_tab1>
{
    Q_OBJECT

public:
    TaxForm_T2091_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2091_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    // Shows the representative's line on the legal representative's form only.
    void GetDataFromDoc() override;
};

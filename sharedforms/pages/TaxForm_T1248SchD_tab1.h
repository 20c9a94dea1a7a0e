#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1248SchD_tab1;
}

// T1248 Schedule D page: the residency status and its dates.
class TaxForm_T1248SchD_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1248SchD_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1248SchD_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

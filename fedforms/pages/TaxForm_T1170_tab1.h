#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1170_tab1;
}

// T1170: gifts of shares, bonds and ecologically sensitive land, six of each.
class TaxForm_T1170_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1170_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1170_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

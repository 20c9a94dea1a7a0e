#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_MBShelterAssist_tab1;
}

// The Manitoba shelter benefit slip page: the payer and the benefit.
class TaxForm_Slip_MBShelterAssist_tab1
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_MBShelterAssist_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_MBShelterAssist_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

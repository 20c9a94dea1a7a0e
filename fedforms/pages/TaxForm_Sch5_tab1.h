#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch5_tab1;
}

// The page of Schedule 5: the spouse amount, the eligible dependant, the caregiver amounts and the
// infirm dependants, each chosen from the return's dependants.
class TaxForm_Sch5_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch5_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch5_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;
    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NT_Sch2_tab1;
}

// The page of NT(S2): territorial amounts transferred from the spouse.
class TaxForm_NT_Sch2_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NT_Sch2_tab1>
{
    Q_OBJECT

public:
    TaxForm_NT_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

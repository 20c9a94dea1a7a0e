#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NU_Sch11_tab1;
}

// The page of NU(S11), Nunavut tuition, education and textbook amounts.
class TaxForm_NU_Sch11_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NU_Sch11_tab1>
{
    Q_OBJECT

public:
    TaxForm_NU_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

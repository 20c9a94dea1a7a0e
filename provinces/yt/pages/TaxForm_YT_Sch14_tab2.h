#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_Sch14_tab2;
}

// Page 2 of Yukon Schedule 14: the general business rebate.
class TaxForm_YT_Sch14_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_Sch14_tab2>
{
    Q_OBJECT

public:
    TaxForm_YT_Sch14_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_Sch14_tab1;
}

// Page 1 of Yukon Schedule 14: the remote supplement question and the mining rebate.
class TaxForm_YT_Sch14_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_Sch14_tab1>
{
    Q_OBJECT

public:
    TaxForm_YT_Sch14_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_T1232_tab1;
}

// The page of T1232, Yukon research and development tax credit.
class TaxForm_YT_T1232_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_T1232_tab1>
{
    Q_OBJECT

public:
    TaxForm_YT_T1232_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1163New_tab2;
}

// T1163 page 2: farm, sales and program payments, other income and gross income.
class TaxForm_T1163New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1163New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T1163New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};

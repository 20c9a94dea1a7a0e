#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1163New_tab3;
}

// T1163 page 3: commodity purchases, allowable and non-allowable expenses.
class TaxForm_T1163New_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1163New_tab3>
{
    Q_OBJECT

public:
    TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_tab3(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

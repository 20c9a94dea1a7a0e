#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1163New_tab4;
}

// T1163 page 4: net income, supporting fields and the partnership.
class TaxForm_T1163New_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1163New_tab4>
{
    Q_OBJECT

public:
    TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1163New_tab4(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

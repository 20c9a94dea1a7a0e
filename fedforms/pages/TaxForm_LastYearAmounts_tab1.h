#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_LastYearAmounts_tab1;
}

// The last-year amounts page: the carry-forward amounts of last year's notice of assessment.
class TaxForm_LastYearAmounts_tab1
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_LastYearAmounts_tab1>
{
    Q_OBJECT

public:
    TaxForm_LastYearAmounts_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_LastYearAmounts_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

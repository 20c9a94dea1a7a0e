#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2042New_tab1;
}

// T2042 page 1: identification, internet activities, farm income and the supporting amounts.
class TaxForm_T2042New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2042New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T2042New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2042New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

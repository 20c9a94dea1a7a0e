#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_TaxNote_tab1;
}

// The tax note page: a name, fifteen described amounts and their total, shown only.
class TaxForm_TaxNote_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_TaxNote_tab1>
{
    Q_OBJECT

public:
    TaxForm_TaxNote_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_TaxNote_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

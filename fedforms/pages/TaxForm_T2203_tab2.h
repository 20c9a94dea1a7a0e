#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2203_tab2;
}

// T2203, Part 2: federal surtax on income earned outside Canada and the Quebec abatement.
class TaxForm_T2203_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2203_tab2>
{
    Q_OBJECT

public:
    TaxForm_T2203_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2203_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

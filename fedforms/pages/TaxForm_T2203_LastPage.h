#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2203_LastPage;
}

// T2203, Part 5: the tax of each province and territory; the calculation writes every line.
class TaxForm_T2203_LastPage : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2203_LastPage>
{
    Q_OBJECT

public:
    TaxForm_T2203_LastPage(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2203_LastPage(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T776New_tab1;
}

// T776 page 1: identification, co-owners and partners, properties and gross rents.
class TaxForm_T776New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T776New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T776New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T776New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

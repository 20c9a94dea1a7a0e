#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Wizard_General_tab1;
}

// The general interview page: five questions answered by a pair of radio buttons, the donations
// and other amounts, and two claims.
class TaxForm_Wizard_General_tab1
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_Wizard_General_tab1>
{
    Q_OBJECT

public:
    TaxForm_Wizard_General_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Wizard_General_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

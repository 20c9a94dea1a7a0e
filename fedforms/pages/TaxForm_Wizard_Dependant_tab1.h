#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Wizard_Dependant_tab1;
}

// The dependants interview page: twelve alike blocks, one a dependant. The interview data keeps
// its rows unregistered, so each editor is bound straight to the member of its row.
class TaxForm_Wizard_Dependant_tab1
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_Wizard_Dependant_tab1>
{
    Q_OBJECT

public:
    TaxForm_Wizard_Dependant_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Wizard_Dependant_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SchA_B_tab2;
}

// Schedule B of a non-resident's return: the allowable non-refundable credits.
class TaxForm_SchA_B_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SchA_B_tab2>
{
    Q_OBJECT

public:
    TaxForm_SchA_B_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_SchA_B_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NT_Tax_tab3;
}

// Page 3 of NT428: the Northwest Territories tax of lines 52 to 66.
class TaxForm_NT_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NT_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_NT_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

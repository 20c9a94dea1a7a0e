#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NB_Tax_tab3;
}

// Page 3 of NB428: lines 57 to 73, down to the adjusted family income.
class TaxForm_NB_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NB_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_PE_Tax_tab3;
}

// Page 3 of PE428: Island tax, surtax and the family income, lines 55 to 75.
class TaxForm_PE_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_PE_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

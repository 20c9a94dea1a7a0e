#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_PE_Tax_tab4;
}

// Page 4 of PE428: the low-income tax reduction and the credits of lines 76 to 103.
class TaxForm_PE_Tax_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_PE_Tax_tab4>
{
    Q_OBJECT

public:
    TaxForm_PE_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

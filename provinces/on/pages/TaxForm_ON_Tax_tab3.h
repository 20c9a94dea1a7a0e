#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab3;
}

// Page 3 of ON428: surtax, dividend credit, minimum tax, tax reduction and foreign tax credit.
class TaxForm_ON_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_ON_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

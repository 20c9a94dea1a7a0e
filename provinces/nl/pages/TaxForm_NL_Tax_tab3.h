#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NL_Tax_tab3;
}

// Page 3 of NL428: Part C down to line 87.
class TaxForm_NL_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NL_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_NL_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

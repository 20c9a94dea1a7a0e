#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_YT_Tax_tab3;
}

// Page 3 of YT428: Part C from line 60 to the Yukon tax.
class TaxForm_YT_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_YT_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_YT_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

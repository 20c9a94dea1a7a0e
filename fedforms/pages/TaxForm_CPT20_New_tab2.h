#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_CPT20_New_tab2;
}

// CPT20 page 2: the employers of Part B, the reserve of Part C and the election of Part D.
class TaxForm_CPT20_New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_CPT20_New_tab2>
{
    Q_OBJECT

public:
    TaxForm_CPT20_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;

protected:
    void onFocussed(bool focussed, StringLineEdit *edit) override;
};

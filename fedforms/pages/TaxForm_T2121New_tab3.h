#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T2121New_tab3;
}

// T2121 page 3: business use of home, partners and equity.
class TaxForm_T2121New_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T2121New_tab3>
{
    Q_OBJECT

public:
    TaxForm_T2121New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T2121New_tab3(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

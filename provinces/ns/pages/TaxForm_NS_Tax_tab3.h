#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NS_Tax_tab3;
}

// Page 3 of NS428: the low-income tax reduction, the political and food bank credits.
class TaxForm_NS_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NS_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_NS_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

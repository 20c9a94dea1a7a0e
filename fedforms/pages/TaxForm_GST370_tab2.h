#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_GST370_tab2;
}

//
class TaxForm_GST370_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_GST370_tab2>
{
    Q_OBJECT

public:
    TaxForm_GST370_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_GST370_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

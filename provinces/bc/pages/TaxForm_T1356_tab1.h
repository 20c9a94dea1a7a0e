#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1356_tab1;
}

// T1356: the clean buildings tax credit of a retrofit, own and partnership.
class TaxForm_T1356_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1356_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1356_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

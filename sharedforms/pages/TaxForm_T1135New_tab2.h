#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1135New_tab2;
}

// T1135 page 2: Part A, the certification, the preparer and the last online filing.
class TaxForm_T1135New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1135New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T1135New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

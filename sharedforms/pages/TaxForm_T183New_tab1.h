#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T183New_tab1;
}

// T183 e-signature page: the request id, the signing, and the buttons that send the form or ask for
// its status.
class TaxForm_T183New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T183New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T183New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};

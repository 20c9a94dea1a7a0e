#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch8_14_tab3;
}

// Schedule 8 page 3: CPP on self-employment and other earnings only.
class TaxForm_Sch8_14_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch8_14_tab3>
{
    Q_OBJECT

public:
    TaxForm_Sch8_14_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

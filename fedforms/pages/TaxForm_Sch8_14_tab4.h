#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch8_14_tab4;
}

// Schedule 8 page 4: CPP on self-employment beside employment income, and the credits.
class TaxForm_Sch8_14_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch8_14_tab4>
{
    Q_OBJECT

public:
    TaxForm_Sch8_14_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

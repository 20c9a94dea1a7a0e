#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch6_QC_tab2;
}

// Schedule 6 page 2 for Quebec: the captions state the figures of each household.
class TaxForm_Sch6_QC_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch6_QC_tab2>
{
    Q_OBJECT

public:
    TaxForm_Sch6_QC_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SchC_tab2;
}

// Schedule C, the rest of Part 1 and the section 217 tax adjustment.
class TaxForm_SchC_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SchC_tab2>
{
    Q_OBJECT

public:
    TaxForm_SchC_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_SchC_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SchC_tab1;
}

// Schedule C, Part 1: eligible section 217 income at its non-resident tax rates.
class TaxForm_SchC_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SchC_tab1>
{
    Q_OBJECT

public:
    TaxForm_SchC_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_SchC_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    // The rows the NR4 slips fill are shown only.
    void GetDataFromDoc() override;
};

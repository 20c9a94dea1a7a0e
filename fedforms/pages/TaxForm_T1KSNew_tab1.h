#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1KSNew_tab1;
}

// The "Tax Result" page of the tax result form: the summary of the return and its password.
class TaxForm_T1KSNew_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1KSNew_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1KSNew_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    // Says why the benefit estimates are 0 for a person not resident in Canada.
    void GetDataFromDoc() override;
};

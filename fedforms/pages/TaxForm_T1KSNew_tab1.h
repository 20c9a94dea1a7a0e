#pragma once

#include "BaseTaxPage.h"

#include <memory>

namespace Ui {
class TaxForm_T1KSNew_tab1;
}

// The "Tax Result" page of the tax result form: the summary of the return and its password.
class TaxForm_T1KSNew_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1KSNew_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1KSNew_tab1() override;

    void AssociateFormData() override;

private:
    std::unique_ptr<Ui::TaxForm_T1KSNew_tab1> m_ui;
};

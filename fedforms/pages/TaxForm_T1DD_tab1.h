#pragma once

#include "BaseTaxPage.h"

#include <memory>

namespace Ui {
class TaxForm_T1DD_tab1;
}

// The page of the direct deposit request: who it is for, from the T1, and the bank account.
class TaxForm_T1DD_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1DD_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1DD_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1DD_tab1() override;

    void AssociateFormData() override;

private:
    std::unique_ptr<Ui::TaxForm_T1DD_tab1> m_ui;
};

#pragma once

#include "DesignedPage.h"
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_NT_tab1;
}

// The T1 identification page for the Northwest Territories: the common page with the Tłı̨chǫ and
// Délı̨nę residency questions.
class TaxForm_T1New_NT_tab1
    : public DesignedPage<TaxForm_T1New_Page1_Base, Ui::TaxForm_T1New_NT_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1New_NT_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};

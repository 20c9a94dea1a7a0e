#pragma once

#include "TaxForm_T1New_Page1_Base.h"

class Ui_TaxForm_T1New_tab1;

// The default identification page of the T1 (Prince Edward Island, Quebec and any other code).
class TaxForm_T1New_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT

public:
    TaxForm_T1New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1New_tab1() override;

    void AssociateFormData() override;

private:
    Ui_TaxForm_T1New_tab1 *m_ui;
};

#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1New_tab2;

// The total-income page of the T1, for resident and non-resident returns alike.
class TaxForm_T1New_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1New_tab2() override;

private:
    Ui_TaxForm_T1New_tab2 *m_ui;
};

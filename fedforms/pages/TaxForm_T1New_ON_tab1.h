#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1New_ON_tab1;

// The T1 identification page for Ontario.
class TaxForm_T1New_ON_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1New_ON_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1New_ON_tab1() override;

private:
    Ui_TaxForm_T1New_ON_tab1 *m_ui;
};

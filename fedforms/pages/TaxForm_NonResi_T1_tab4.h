#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NonResi_T1_tab4;

// The refund or balance owing page of a non-resident T1.
class TaxForm_NonResi_T1_tab4 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_tab4(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_NonResi_T1_tab4() override;

private:
    Ui_TaxForm_NonResi_T1_tab4 *m_ui;
};

#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1New_Sch1_FedTax;

// The federal tax page (Schedule 1 parts B and C) of a resident T1.
class TaxForm_T1New_Sch1_FedTax : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_FedTax(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1New_Sch1_FedTax() override;

private:
    Ui_TaxForm_T1New_Sch1_FedTax *m_ui;
};

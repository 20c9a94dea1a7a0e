#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NonResi_T1_Sch1_FedTax;

// The federal tax page of a non-resident T1.
class TaxForm_NonResi_T1_Sch1_FedTax : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_Sch1_FedTax(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_NonResi_T1_Sch1_FedTax() override;

private:
    Ui_TaxForm_NonResi_T1_Sch1_FedTax *m_ui;
};

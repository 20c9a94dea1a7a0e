#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit;

// The federal non-refundable credits page of a non-resident T1.
class TaxForm_NonResi_T1_Sch1_NonRefCredit : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_Sch1_NonRefCredit(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_NonResi_T1_Sch1_NonRefCredit() override;

private:
    Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit *m_ui;
};

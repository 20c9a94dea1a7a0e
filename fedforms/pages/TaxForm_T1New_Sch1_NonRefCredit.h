#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1New_Sch1_NonRefCredit;

// The federal non-refundable credits page (Schedule 1 part A) of a resident T1.
class TaxForm_T1New_Sch1_NonRefCredit : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_NonRefCredit(const char *title, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_T1New_Sch1_NonRefCredit() override;

private:
    Ui_TaxForm_T1New_Sch1_NonRefCredit *m_ui;
};

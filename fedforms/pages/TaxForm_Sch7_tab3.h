#pragma once

#include "BoundFormPage.h"

class TaxData_Sch7;

namespace Ui {
class TaxForm_Sch7_tab3;
}

// Schedule 7, Parts D to F: the carry-forward, HBP and LLP withdrawals and the athlete trust.
class TaxForm_Sch7_tab3 : public BoundFormPage<TaxData_Sch7, Ui::TaxForm_Sch7_tab3>
{
    Q_OBJECT

public:
    TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch7_tab3(const char *title, CTaxData_Form *form, QWidget *owner);
};

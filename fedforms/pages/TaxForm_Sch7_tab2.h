#pragma once

#include "BoundFormPage.h"

class TaxData_Sch7;

namespace Ui {
class TaxForm_Sch7_tab2;
}

// Schedule 7, Parts B and C: HBP and LLP repayments, transfers and the RRSP deduction.
class TaxForm_Sch7_tab2 : public BoundFormPage<TaxData_Sch7, Ui::TaxForm_Sch7_tab2>
{
    Q_OBJECT

public:
    TaxForm_Sch7_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch7_tab2(const char *title, CTaxData_Form *form, QWidget *owner);
};

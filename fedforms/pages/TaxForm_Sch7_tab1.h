#pragma once

#include "BoundFormPage.h"

class TaxData_Sch7;

namespace Ui {
class TaxForm_Sch7_tab1;
}

// Schedule 7, Part A: the contributions of the year and the unused ones of earlier years.
class TaxForm_Sch7_tab1 : public BoundFormPage<TaxData_Sch7, Ui::TaxForm_Sch7_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch7_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_Sch7_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
};

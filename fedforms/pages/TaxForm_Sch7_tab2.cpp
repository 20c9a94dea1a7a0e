#include "TaxForm_Sch7_tab2.h"

#include "TaxData_Sch7.h"
#include "ui_TaxForm_Sch7_tab2.h"

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

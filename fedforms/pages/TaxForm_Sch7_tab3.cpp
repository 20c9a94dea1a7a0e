#include "TaxForm_Sch7_tab3.h"

#include "TaxData_Sch7.h"
#include "ui_TaxForm_Sch7_tab3.h"

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

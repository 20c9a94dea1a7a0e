#include "TaxForm_RC267New_tab1.h"

#include "TaxData_RC267New.h"
#include "ui_TaxForm_RC267New_tab1.h"

TaxForm_RC267New_tab1::TaxForm_RC267New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_RC267New_tab1::TaxForm_RC267New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

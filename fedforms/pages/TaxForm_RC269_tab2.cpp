#include "TaxForm_RC269_tab2.h"

#include "TaxData_RC269.h"
#include "ui_TaxForm_RC269_tab2.h"

TaxForm_RC269_tab2::TaxForm_RC269_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_RC269_tab2::TaxForm_RC269_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

#include "TaxForm_T776New_tab3.h"

#include "ui_TaxForm_T776New_tab3.h"

TaxForm_T776New_tab3::TaxForm_T776New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(pageNumber, form, owner)
{ }

TaxForm_T776New_tab3::TaxForm_T776New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(title, form, owner)
{ }

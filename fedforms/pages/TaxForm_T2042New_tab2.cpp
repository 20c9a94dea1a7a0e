#include "TaxForm_T2042New_tab2.h"

#include "TaxData_T2042New.h"
#include "ui_TaxForm_T2042New_tab2.h"

TaxForm_T2042New_tab2::TaxForm_T2042New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2042New_tab2::TaxForm_T2042New_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

#include "TaxForm_TL2_New_tab2.h"

#include "ui_TaxForm_TL2_New_tab2.h"

TaxForm_TL2_New_tab2::TaxForm_TL2_New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_TL2_New_tab2::TaxForm_TL2_New_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

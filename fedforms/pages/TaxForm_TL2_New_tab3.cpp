#include "TaxForm_TL2_New_tab3.h"

#include "ui_TaxForm_TL2_New_tab3.h"

TaxForm_TL2_New_tab3::TaxForm_TL2_New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_TL2_New_tab3::TaxForm_TL2_New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

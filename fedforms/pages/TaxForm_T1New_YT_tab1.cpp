#include "TaxForm_T1New_YT_tab1.h"

#include "ui_TaxForm_T1New_YT_tab1.h"

TaxForm_T1New_YT_tab1::TaxForm_T1New_YT_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

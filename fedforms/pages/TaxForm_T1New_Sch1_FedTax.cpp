#include "TaxForm_T1New_Sch1_FedTax.h"

#include "ui_TaxForm_T1New_Sch1_FedTax.h"

TaxForm_T1New_Sch1_FedTax::TaxForm_T1New_Sch1_FedTax(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

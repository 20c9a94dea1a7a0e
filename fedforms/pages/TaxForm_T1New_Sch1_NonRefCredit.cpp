#include "TaxForm_T1New_Sch1_NonRefCredit.h"

#include "ui_TaxForm_T1New_Sch1_NonRefCredit.h"

TaxForm_T1New_Sch1_NonRefCredit::TaxForm_T1New_Sch1_NonRefCredit(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

#include "TaxForm_T1163New_CCA01.h"

#include "ui_TaxForm_T1163New_CCA01.h"

TaxForm_T1163New_CCA01::TaxForm_T1163New_CCA01(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(pageNumber, form, owner)
{ }

TaxForm_T1163New_CCA01::TaxForm_T1163New_CCA01(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(title, form, owner)
{ }

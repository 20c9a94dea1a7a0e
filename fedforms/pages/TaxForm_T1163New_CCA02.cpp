#include "TaxForm_T1163New_CCA02.h"

#include "ui_TaxForm_T1163New_CCA02.h"

TaxForm_T1163New_CCA02::TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(pageNumber, form, owner)
{ }

TaxForm_T1163New_CCA02::TaxForm_T1163New_CCA02(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(title, form, owner)
{ }

#include "TaxForm_T2042New_CCA02.h"

#include "TaxData_T2042New.h"
#include "ui_TaxForm_T2042New_CCA02.h"

TaxForm_T2042New_CCA02::TaxForm_T2042New_CCA02(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(pageNumber, form, owner)
{ }

TaxForm_T2042New_CCA02::TaxForm_T2042New_CCA02(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : StatementCcaPage(title, form, owner)
{ }

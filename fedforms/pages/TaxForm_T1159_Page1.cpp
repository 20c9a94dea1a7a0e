#include "TaxForm_T1159_Page1.h"

#include "IdentificationNumberValidator.h"
#include "TaxData_T1159.h"
#include "ui_TaxForm_T1159_Page1.h"

TaxForm_T1159_Page1::TaxForm_T1159_Page1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_T1159_Page1::TaxForm_T1159_Page1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

void TaxForm_T1159_Page1::prepareBinding()
{
    IdentificationNumberValidator::attachTo(m_ui->fld_SinNum);
}

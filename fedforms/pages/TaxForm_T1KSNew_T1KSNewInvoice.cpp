#include "TaxForm_T1KSNew_T1KSNewInvoice.h"

#include "ui_TaxForm_T1KSNew_T1KSNewInvoice.h"

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

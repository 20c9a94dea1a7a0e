#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1KSNew_T1KSNewInvoice;
}

// The "Invoice" page of the tax result form: the preparer's invoice.
class TaxForm_T1KSNew_T1KSNewInvoice
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1KSNew_T1KSNewInvoice>
{
    Q_OBJECT

public:
    TaxForm_T1KSNew_T1KSNewInvoice(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1KSNew_T1KSNewInvoice(const char *title, CTaxData_Form *form, QWidget *owner);
};

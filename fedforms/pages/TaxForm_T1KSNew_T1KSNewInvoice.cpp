#include "TaxForm_T1KSNew_T1KSNewInvoice.h"

#include "ui_TaxForm_T1KSNew_T1KSNewInvoice.h"

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_T1KSNewInvoice>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_T1KSNewInvoice>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::~TaxForm_T1KSNew_T1KSNewInvoice() = default;

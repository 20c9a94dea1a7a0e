#include "TaxForm_T2203_tab2.h"

#include "TaxData_T2203.h"
#include "ui_TaxForm_T2203_tab2.h"

namespace {
const int kShareDecimals = 4;
}

TaxForm_T2203_tab2::TaxForm_T2203_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2203_tab2::TaxForm_T2203_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2203_tab2::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T2203>());
    // Line 12 is the Quebec share as a fraction, shown to four places.
    m_ui->fld_pcnt_QC->m_nDecimals = kShareDecimals;
    BaseTaxPage::AssociateFormData();
}

#include "TaxForm_BC_Tax_tab3.h"

#include "DoubleLineEdit.h"
#include "TaxData_BC_Tax.h"
#include "ui_TaxForm_BC_Tax_tab3.h"

namespace {
constexpr int RateDecimals = 4;
} // namespace

TaxForm_BC_Tax_tab3::TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Tax_tab3::AssociateFormData()
{
    TaxData_BC_Tax *bc428 = formAs<TaxData_BC_Tax>();
    if (!bc428)
        return;
    // The applicable rate of the tax reduction is worked out at each calculation, never stored.
    m_ui->fld_app_rate->m_nDecimals = RateDecimals;
    bindAmount(m_ui->fld_app_rate, &bc428->m_taxReductionRate);
    bindByObjectName(this);
}

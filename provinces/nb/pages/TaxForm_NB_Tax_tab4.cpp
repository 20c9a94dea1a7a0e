#include "TaxForm_NB_Tax_tab4.h"

#include "DoubleLineEdit.h"
#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab4.h"

namespace {
constexpr int RateDecimals = 4;
} // namespace

TaxForm_NB_Tax_tab4::TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Tax_tab4::AssociateFormData()
{
    TaxData_NB_Tax *nb428 = formAs<TaxData_NB_Tax>();
    if (!nb428)
        return;
    Ui::TaxForm_NB_Tax_tab4 &ui = *m_ui;
    ui.fld_lowinc_rate->m_nDecimals = RateDecimals;
    // Lines 80 and 82 are not stored, so no key of the form names them.
    bindAmount(ui.fld_lowinc_baseamt, &nb428->fld_lowinc_baseamt);
    bindAmount(ui.fld_lowinc_rate, &nb428->fld_lowinc_rate);
    bindByObjectName(this);
}

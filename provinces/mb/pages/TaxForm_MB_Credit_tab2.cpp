#include "TaxForm_MB_Credit_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab2.h"

namespace {
constexpr int FractionDecimals = 4;
} // namespace

TaxForm_MB_Credit_tab2::TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_Credit_tab2::AssociateFormData()
{
    if (!formAs<TaxData_MB_Credit>())
        return;
    Ui::TaxForm_MB_Credit_tab2 &ui = *m_ui;
    // Days at each address and their total are whole numbers; line 29 is a fraction of the year.
    for (DoubleLineEdit *days :
        {ui.fld_days_1, ui.fld_days_2, ui.fld_days_3, ui.fld_days_4, ui.fld_61163})
        days->m_nDecimals = 0;
    ui.fld_61163_rate->m_nDecimals = FractionDecimals;
    bindByObjectName(this);
}

#include "TaxForm_RC381_tab4.h"

#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab4.h"

TaxForm_RC381_tab4::TaxForm_RC381_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_RC381_tab4::AssociateFormData()
{
    auto *rc381 = formAs<TaxData_RC381>();
    if (!rc381)
        return;
    // Lines 25 to 27 show what their captions name: Part 3 line 13, Part 3 line 5 and their
    // difference. The fields stored under those keys are never worked out.
    bindAmountDisplay(m_ui->fld_NetPensionInc_1, &rc381->fld_BasicCPPExempt);
    bindAmountDisplay(m_ui->fld_part4_25, &rc381->fld_TotalPensionInc);
    bindAmountDisplay(m_ui->fld_part4_27, &rc381->fld_part4_25);
    bindByObjectName(this);
}

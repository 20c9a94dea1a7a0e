#include "TaxForm_T1163New_tab4.h"

#include "TaxData_T1163New.h"
#include "ui_TaxForm_T1163New_tab4.h"

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1163New_tab4::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    Ui::TaxForm_T1163New_tab4 &ui = *m_ui;
    const int percentDecimals = 4;
    for (DoubleLineEdit *share : {ui.fld_yourshare,
             ui.fld_partnershare_1,
             ui.fld_partnershare_2,
             ui.fld_partnershare_3,
             ui.fld_partnershare_4,
             ui.fld_partnershare_5,
             ui.fld_partnershare_6,
             ui.fld_partnershare_7,
             ui.fld_partnershare_8})
        share->m_nDecimals = percentDecimals;
    // The participant's own row comes from page 1 and the return.
    for (StringLineEdit *own : {ui.fld_your_pin, ui.fld_your_firstname, ui.fld_your_lastname})
        own->setReadOnly(true);
    bindByObjectName(this);
}

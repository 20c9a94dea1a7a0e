#include "TaxForm_YT_Sch14_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_YT_Sch14.h"
#include "ui_TaxForm_YT_Sch14_tab2.h"

TaxForm_YT_Sch14_tab2::TaxForm_YT_Sch14_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_YT_Sch14_tab2::AssociateFormData()
{
    if (!formAs<TaxData_YT_Sch14>())
        return;
    m_ui->fld_asset_rebatefactor->m_nDecimals = TaxData_YT_Sch14::FactorDecimals;
    bindByObjectName(this);
}

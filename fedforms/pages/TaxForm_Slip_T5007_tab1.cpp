#include "TaxForm_Slip_T5007_tab1.h"

#include "CSlipData_T5007.h"
#include "ui_TaxForm_Slip_T5007_tab1.h"

TaxForm_Slip_T5007_tab1::TaxForm_Slip_T5007_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T5007_tab1::AssociateFormData()
{
    if (!formAs<CSlipData_T5007>())
        return;
    // Filled before binding, so that filling writes nothing; its key is no box name.
    m_ui->prov->LoadProvs();
    bindComboBox(m_ui->prov);
    bindByObjectName(this);
}

#include "TaxForm_T2222New_tab1.h"

#include "CT1ComboBox.h"
#include "CTaxData_T2222.h"
#include "DoubleLineEdit.h"
#include "ui_TaxForm_T2222New_tab1.h"

TaxForm_T2222New_tab1::TaxForm_T2222New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2222New_tab1::TaxForm_T2222New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2222New_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T2222>())
        return;
    // Filled before binding, so that filling writes no field.
    m_ui->fld_iprov_1->LoadProvs();
    m_ui->fld_iprov_2->LoadProvs();
    for (DoubleLineEdit *count : {m_ui->fld_ZoneA_Days,
             m_ui->fld_ZoneA_AddDays,
             m_ui->fld_ZoneB_Days,
             m_ui->fld_ZoneB_AddDays})
        count->m_nDecimals = 0;
    bindByObjectName(this);
}

#include "TaxForm_SK_Credit_tab1.h"

#include "CT1ComboBox.h"
#include "DependantInfoStruct.h"
#include "TaxData_SK_Credit.h"
#include "ui_TaxForm_SK_Credit_tab1.h"

TaxForm_SK_Credit_tab1::TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Credit_tab1::AssociateFormData()
{
    auto *sk479 = formAs<TaxData_SK_Credit>();
    if (!sk479)
        return;
    // Filled before binding, so that filling writes no field and starts no calculation; each
    // item's data is the dependant's position, 0 for none.
    const DependantInfoStruct none;
    const DependantInfoStruct *dependants = sk479->GetDepInfo() ? sk479->GetDepInfo() : &none;
    for (CT1ComboBox *combo : {m_ui->fld_idx_child_1,
             m_ui->fld_idx_child_2,
             m_ui->fld_idx_child_3,
             m_ui->fld_idx_child_4})
        dependants->FillComboBox(combo, nullptr);
    bindByObjectName(this);
}

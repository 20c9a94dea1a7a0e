#include "TaxForm_SK_RC360_tab1.h"

#include "CT1ComboBox.h"
#include "TaxData_SK_RC360.h"
#include "ui_TaxForm_SK_RC360_tab1.h"

TaxForm_SK_RC360_tab1::TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_RC360_tab1::AssociateFormData()
{
    if (!formAs<TaxData_SK_RC360>())
        return;
    // Filled before binding, so that filling writes no field; the position is the program type.
    for (CT1ComboBox *combo : {m_ui->fld_5970, m_ui->fld_5973, m_ui->fld_5976})
        combo->LoadSKGraduateRententionProgramType();
    bindByObjectName(this);
}

#include "TaxForm_Wizard_Dependant_tab1.h"

#include "CT1ComboBox.h"
#include "CWizData_Dependant.h"
#include "DoubleLineEdit.h"
#include "NumberedEditor.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "ui_TaxForm_Wizard_Dependant_tab1.h"

TaxForm_Wizard_Dependant_tab1::TaxForm_Wizard_Dependant_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_Wizard_Dependant_tab1::TaxForm_Wizard_Dependant_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_Wizard_Dependant_tab1::AssociateFormData()
{
    auto *interview = formAs<CWizData_Dependant>();
    if (!interview)
        return;
    for (int number = 1; number <= 12; ++number) {
        CWizData_Dependant::DependantRow &row = interview->m_dependants[number - 1];
        const QString n = QString::number(number);
        bindString(numberedEditor<StringLineEdit>(*this, "fld_firstname", n), &row.fld_firstname);
        bindString(numberedEditor<StringLineEdit>(*this, "fld_lastname", n), &row.fld_lastname);
        bindString(numberedEditor<StringLineEdit>(*this, "fld_addr", n), &row.fld_addr);
        // Each list is filled before it is bound, so that filling writes nothing.
        auto *province = numberedEditor<CT1ComboBox>(*this, "fld_iProv", n);
        province->LoadProvsPlus1();
        bindComboBox(province, &row.fld_iProv);
        auto *relation = numberedEditor<CT1ComboBox>(*this, "fld_relation", n);
        relation->LoadRelationships();
        bindComboBox(relation, &row.fld_relation);
        bindDate(numberedEditor<StyledDateEdit>(*this, "fld_dob", n), &row.fld_dob);
        auto *health = numberedEditor<CT1ComboBox>(*this, "fld_Infirm", n);
        health->LoadInfirmTypes();
        bindComboBox(health, &row.fld_Infirm);
        bindString(
            numberedEditor<StringLineEdit>(*this, "fld_infirmnature", n), &row.fld_infirmnature);
        bindAmount(numberedEditor<DoubleLineEdit>(*this, "fld_netinc", n), &row.fld_netinc);
    }
}

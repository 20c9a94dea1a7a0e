#include "TaxForm_Sch5_tab1.h"

#include "CT1ComboBox.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "MathUtils.h"
#include "StyledCheckBox.h"
#include "TaxData_Sch5.h"
#include "ui_TaxForm_Sch5_tab1.h"

TaxForm_Sch5_tab1::TaxForm_Sch5_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch5_tab1::AssociateFormData()
{
    auto *sch5 = formAs<TaxData_Sch5>();
    Q_ASSERT(sch5);
    if (!sch5)
        return;
    Ui::TaxForm_Sch5_tab1 &ui = *m_ui;
    // Filled before binding, so that filling writes no field and starts no calculation.
    if (const DependantInfoStruct *dependants = sch5->GetDepInfo()) {
        for (CT1ComboBox *combo :
            {ui.fld_idxDep, ui.fld_idxInfirmDep1, ui.fld_idxInfirmDep2, ui.fld_idxInfirmDep3})
            dependants->FillComboBox(combo, nullptr);
    }
    BaseTaxPage::AssociateFormData();
}

void TaxForm_Sch5_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto *sch5 = formAs<TaxData_Sch5>();
    if (!sch5)
        return;
    Ui::TaxForm_Sch5_tab1 &ui = *m_ui;
    // The spouse amount applies only where the return can claim the spouse; an infirm
    // dependant's claim is typed only while its overwrite box is ticked.
    ui.fld_ws_303_apply->setEnabled(sch5->m_bCanClaimSpouse);
    ui.fld_ws_5109_apply->setEnabled(sch5->m_bCanClaimSpouse);
    const std::pair<CBoolField *, DoubleLineEdit *> claims[]
        = {{&sch5->fld_InfirmDep_overwrite_1, ui.fld_InfirmDep_claim_1},
            {&sch5->fld_InfirmDep_overwrite_2, ui.fld_InfirmDep_claim_2},
            {&sch5->fld_InfirmDep_overwrite_3, ui.fld_InfirmDep_claim_3}};
    for (const auto &[overwrite, claim] : claims)
        claim->setEnabled(overwrite->IsChecked());
}

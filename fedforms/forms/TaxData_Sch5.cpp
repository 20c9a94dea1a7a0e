#include "TaxData_Sch5.h"

TaxData_Sch5::TaxData_Sch5()
    : CTaxData_Form(6)
{
    registerField(fld_ws_ReconcileOrLivingApart, "fld_ws_ReconcileOrLivingApart");
    registerField(fld_ws_maritalchange_date, "fld_ws_maritalchange_date");
    registerField(fld_ws_303_apply, "fld_ws_303_apply");
    registerField(fld_5522_print, "fld_5522_print");
    registerField(fld_maritalchange_date_5522, "fld_maritalchange_date_5522");
    registerField(fld_303_BaseAmt, "fld_303_BaseAmt");
    registerField(fld_ws_5109_apply, "fld_ws_5109_apply");
    registerField(fld_51090, "fld_51090");
    registerField(fld_after_51090, "fld_after_51090");
    registerField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    registerField(fld_30300, "fld_30300");
    registerField(fld_idxDep, "fld_idxDep");
    registerField(fld_5529_print, "fld_5529_print");
    registerField(fld_maritalchange_date_5529, "fld_maritalchange_date_5529");
    registerField(fld_eqspouse_last_name, "fld_eqspouse_last_name");
    registerField(fld_eqspouse_first_name, "fld_eqspouse_first_name");
    registerField(fld_eqspouse_sin, "fld_eqspouse_sin");
    registerField(fld_eqspouse_addr, "fld_eqspouse_addr");
    registerField(fld_eqspouse_birthdate, "fld_eqspouse_birthdate");
    registerField(fld_eqspouse_relationship, "fld_eqspouse_relationship");
    registerField(fld_eqspouse_bInfirm, "fld_eqspouse_bInfirm");
    registerField(fld_eqspouse_baseamount, "fld_eqspouse_baseamount");
    registerField(fld_ws_bF30400FCA, "fld_ws_bF30400FCA");
    registerField(fld_5110, "fld_5110");
    registerField(fld_5110_after, "fld_5110_after");
    registerField(fld_eqspouse_netincome, "fld_eqspouse_netincome");
    registerField(fld_eqspouse_claim, "fld_eqspouse_claim");
    registerField(fld_F304BaseAmount, "fld_F304BaseAmount");
    registerField(fld_F304NetIncome, "fld_F304NetIncome");
    registerField(fld_F304Line3, "fld_F304Line3");
    registerField(fld_F304Line4, "fld_F304Line4");
    registerField(fld_F304Line5, "fld_F304Line5");
    registerField(fld_ws_iF304Use303or305, "fld_ws_iF304Use303or305");
    registerField(fld_InfirmDep_BaseAmount_print, "fld_InfirmDep_BaseAmount_print");
    registerField(fld_idxInfirmDep1, "fld_idxInfirmDep1");
    registerField(fld_InfirmDep_lastname_1, "fld_InfirmDep_lastname_1");
    registerField(fld_InfirmDep_firstname_1, "fld_InfirmDep_firstname_1");
    registerField(fld_InfirmDep_addr_1, "fld_InfirmDep_addr_1");
    registerField(fld_InfirmDep_birthdate_1, "fld_InfirmDep_birthdate_1");
    registerField(fld_InfirmDep_relationship_1, "fld_InfirmDep_relationship_1");
    registerField(fld_InfirmDep_netincome_1, "fld_InfirmDep_netincome_1");
    registerField(fld_InfirmDep_infirmity_1, "fld_InfirmDep_infirmity_1");
    registerField(fld_InfirmDep_overwrite_1, "fld_InfirmDep_overwrite_1");
    registerField(fld_InfirmDep_claim_1, "fld_InfirmDep_claim_1");
    registerField(fld_idxInfirmDep2, "fld_idxInfirmDep2");
    registerField(fld_InfirmDep_lastname_2, "fld_InfirmDep_lastname_2");
    registerField(fld_InfirmDep_firstname_2, "fld_InfirmDep_firstname_2");
    registerField(fld_InfirmDep_addr_2, "fld_InfirmDep_addr_2");
    registerField(fld_InfirmDep_birthdate_2, "fld_InfirmDep_birthdate_2");
    registerField(fld_InfirmDep_relationship_2, "fld_InfirmDep_relationship_2");
    registerField(fld_InfirmDep_netincome_2, "fld_InfirmDep_netincome_2");
    registerField(fld_InfirmDep_infirmity_2, "fld_InfirmDep_infirmity_2");
    registerField(fld_InfirmDep_overwrite_2, "fld_InfirmDep_overwrite_2");
    registerField(fld_InfirmDep_claim_2, "fld_InfirmDep_claim_2");
    registerField(fld_idxInfirmDep3, "fld_idxInfirmDep3");
    registerField(fld_InfirmDep_lastname_3, "fld_InfirmDep_lastname_3");
    registerField(fld_InfirmDep_firstname_3, "fld_InfirmDep_firstname_3");
    registerField(fld_InfirmDep_addr_3, "fld_InfirmDep_addr_3");
    registerField(fld_InfirmDep_birthdate_3, "fld_InfirmDep_birthdate_3");
    registerField(fld_InfirmDep_relationship_3, "fld_InfirmDep_relationship_3");
    registerField(fld_InfirmDep_netincome_3, "fld_InfirmDep_netincome_3");
    registerField(fld_InfirmDep_infirmity_3, "fld_InfirmDep_infirmity_3");
    registerField(fld_InfirmDep_overwrite_3, "fld_InfirmDep_overwrite_3");
    registerField(fld_InfirmDep_claim_3, "fld_InfirmDep_claim_3");
    registerField(fld_InfirmDep_claim, "fld_InfirmDep_claim");
    registerField(fld_5112, "fld_5112");
    // Keys of earlier file versions.
    addFieldOldName("fld_ws_303_apply", "fld_303_apply");
}

TaxData_Sch5::~TaxData_Sch5() = default;

int TaxData_Sch5::Calculate01()
{
    return 0;
}

bool TaxData_Sch5::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double)
{
    return false;
}

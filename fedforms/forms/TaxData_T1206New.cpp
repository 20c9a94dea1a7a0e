#include "TaxData_T1206New.h"

TaxData_T1206New::TaxData_T1206New()
    : CTaxData_Form(Form::T1206)
{
    registerField(fld_A, "fld_A");
    registerField(fld_B, "fld_B");
    registerField(fld_C, "fld_C");
    registerField(fld_D, "fld_D");
    registerField(fld_E, "fld_E");
    registerField(fld_F, "fld_F");
    registerField(fld_G, "fld_G");
    registerField(fld_6835, "fld_6835");
    registerField(fld_6834, "fld_6834");
    registerField(fld_other_split_income, "fld_other_split_income");
    registerField(fld_6836, "fld_6836");
    registerField(fld_NetInc, "fld_NetInc");
    registerField(fld_TOSIAdjInc, "fld_TOSIAdjInc");
    registerField(fld_TotalSplitIncome, "fld_TotalSplitIncome");
    registerField(fld_taxonsplitincome, "fld_taxonsplitincome");
    registerField(fld_TOSITaxInc, "fld_TOSITaxInc");
    registerField(fld_F41500, "fld_F41500");
    registerField(fld_AfterF41500, "fld_AfterF41500");
    registerField(fld_F316Sch1, "fld_F316Sch1");
    registerField(fld_F318Sch1, "fld_F318Sch1");
    registerField(fld_Line11, "fld_Line11");
    registerField(fld_DisaCredit, "fld_DisaCredit");
    registerField(fld_AfterDisaCredit, "fld_AfterDisaCredit");
    registerField(fld_6835_1, "fld_6835_1");
    registerField(fld_6834_1, "fld_6834_1");
    registerField(fld_noneligible_credit, "fld_noneligible_credit");
    registerField(fld_eligible_dividend, "fld_eligible_dividend");
    registerField(fld_eligible_credit, "fld_eligible_credit");
    registerField(fld_total_credit, "fld_total_credit");
    registerField(fld_tax_aftercredit, "fld_tax_aftercredit");
    registerField(fld_6837, "fld_6837");
    registerField(fld_6838, "fld_6838");
    registerField(fld_ws_7a, "fld_ws_7a");
    registerField(fld_F405Sch1, "fld_F405Sch1");
    registerField(fld_foreign_credit, "fld_foreign_credit");
    registerField(fld_tax_afterforeigncredit, "fld_tax_afterforeigncredit");
    registerField(fld_F406_S1, "fld_F406_S1");
    registerField(fld_F416_S1, "fld_F416_S1");
    registerField(fld_after_F416_S1, "fld_after_F416_S1");
    registerField(fld_F415Sch1, "fld_F415Sch1");
    registerField(fld_after_F415Sch1, "fld_after_F415Sch1");
    registerField(fld_fed_split_tax, "fld_fed_split_tax");
    registerField(fld_6836_1, "fld_6836_1");
    registerField(fld_prov_taxrate, "fld_prov_taxrate");
    registerField(fld_prov_splittax_b4_credit, "fld_prov_splittax_b4_credit");
    registerField(fld_Temp32, "fld_Temp32");
    registerField(fld_Temp32Rate, "fld_Temp32Rate");
    registerField(fld_ProvTOSITaxInc, "fld_ProvTOSITaxInc");
    registerField(fld_F5844, "fld_F5844");
    registerField(fld_F5848, "fld_F5848");
    registerField(fld_ProvDTCTotal, "fld_ProvDTCTotal");
    registerField(fld_ProvDTCRate, "fld_ProvDTCRate");
    registerField(fld_ProvDisaCredit, "fld_ProvDisaCredit");
    registerField(fld_ProvAfterDisaCredit, "fld_ProvAfterDisaCredit");
    registerField(fld_eligible_dividend_1, "fld_eligible_dividend_1");
    registerField(fld_eligible_prov_credit_rate, "fld_eligible_prov_credit_rate");
    registerField(fld_eligible_prov_credit, "fld_eligible_prov_credit");
    registerField(fld_noneligible_dividend_1, "fld_noneligible_dividend_1");
    registerField(fld_noneligible_prov_credit_rate, "fld_noneligible_prov_credit_rate");
    registerField(fld_noneligible_prov_credit, "fld_noneligible_prov_credit");
    registerField(fld_total_prov_credit, "fld_total_prov_credit");
    registerField(fld_prov_splitax_aftercredit, "fld_prov_splitax_aftercredit");
    registerField(fld_6837_1, "fld_6837_1");
    registerField(fld_6837_1_overwrite, "fld_6837_1_overwrite");
    registerField(fld_6838_1, "fld_6838_1");
    registerField(fld_6838_1_overwrite, "fld_6838_1_overwrite");
    registerField(fld_ws_rate46, "fld_ws_rate46");
    registerField(fld_20_a, "fld_20_a");
    registerField(fld_prov_foreigncredit, "fld_prov_foreigncredit");
    registerField(fld_prov_splittax_afterforeigncredit, "fld_prov_splittax_afterforeigncredit");
    registerField(fld_linefrom_provtax, "fld_linefrom_provtax");
    registerField(fld_prov_splitax, "fld_prov_splitax");
}

TaxData_T1206New::~TaxData_T1206New() = default;

int TaxData_T1206New::CalculateTOSI()
{
    return 0;
}

int TaxData_T1206New::CalculateFederal()
{
    return 0;
}

#include "TaxData_T2204_New.h"

TaxData_T2204_New::TaxData_T2204_New()
    : CTaxData_Form(Form::T2204)
{
    registerField(fld_part2_1, "fld_part2_1");
    registerField(fld_SelfEarning_overwrite, "fld_SelfEarning_overwrite");
    registerField(fld_part2_OtherEarning, "fld_part2_OtherEarning");
    registerField(fld_part2_TotalEarning, "fld_part2_TotalEarning");
    registerField(fld_part2_PremiumDeducted1, "fld_part2_PremiumDeducted1");
    registerField(fld_part2_Line10Sch13, "fld_part2_Line10Sch13");
    registerField(fld_part2_TotalPremium, "fld_part2_TotalPremium");
    registerField(fld_Line3, "fld_Line3");
    registerField(fld_part2_7, "fld_part2_7");
    registerField(fld_part2_8, "fld_part2_8");
    registerField(fld_part2_PremiumDeducted, "fld_part2_PremiumDeducted");
    registerField(fld_Line1NonQC, "fld_Line1NonQC");
    registerField(fld_Line10, "fld_Line10");
    registerField(fld_Line1QC, "fld_Line1QC");
    registerField(fld_Line11, "fld_Line11");
    registerField(fld_part2_RequiredPremium, "fld_part2_RequiredPremium");
    registerField(fld_part2_11, "fld_part2_11");
    registerField(fld_Line14, "fld_Line14");
    registerField(fld_part2_12, "fld_part2_12");
    registerField(fld_F31200, "fld_F31200");
}

TaxData_T2204_New::~TaxData_T2204_New() = default;

int TaxData_T2204_New::Calculate()
{
    return 0;
}

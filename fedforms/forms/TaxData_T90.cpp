#include "TaxData_T90.h"

TaxData_T90::TaxData_T90()
    : CTaxData_Form(Form::T90)
{
    registerField(fld_Box71T4, "fld_Box71T4");
    registerField(fld_OtherEmpInc, "fld_OtherEmpInc");
    registerField(fld_NetSelfInc, "fld_NetSelfInc");
    registerField(fld_10000, "fld_10000");
    registerField(fld_PensionBenefits, "fld_PensionBenefits");
    registerField(fld_RRSP_RRIF, "fld_RRSP_RRIF");
    registerField(fld_CVD19, "fld_CVD19");
    registerField(fld_OtherPension, "fld_OtherPension");
    registerField(fld_7_overwrite, "fld_7_overwrite");
    registerField(fld_EIBenefit, "fld_EIBenefit");
    registerField(fld_10019, "fld_10019");
    registerField(fld_Interest, "fld_Interest");
    registerField(fld_Rental, "fld_Rental");
    registerField(fld_SocialAssist, "fld_SocialAssist");
    registerField(fld_OtherExemptInc, "fld_OtherExemptInc");
    registerField(fld_SubTotal, "fld_SubTotal");
    registerField(fld_Rental_losses, "fld_Rental_losses");
    registerField(fld_line15, "fld_line15");
    registerField(fld_NetSelfLoss, "fld_NetSelfLoss");
    registerField(fld_TotalExemptIncome, "fld_TotalExemptIncome");
    registerField(fld_Deduction, "fld_Deduction");
    registerField(fld_10026, "fld_10026");
}

TaxData_T90::~TaxData_T90() = default;

int TaxData_T90::Calculate01()
{
    return 0;
}

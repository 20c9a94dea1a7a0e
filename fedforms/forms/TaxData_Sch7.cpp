#include "TaxData_Sch7.h"

#include "MathUtils.h"

TaxData_Sch7::TaxData_Sch7()
    : CTaxData_Form(Form::SCH7)
{
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_prpp_2, "fld_prpp_2");
    registerField(fld_spouse_2, "fld_spouse_2");
    registerField(fld_2_total, "fld_2_total");
    registerField(fld_3, "fld_3");
    registerField(fld_prpp_3, "fld_prpp_3");
    registerField(fld_spouse_3, "fld_spouse_3");
    registerField(fld_3_total, "fld_3_total");
    registerField(fld_245, "fld_245");
    registerField(fld_5, "fld_5");
    registerField(fld_TotalContr, "fld_TotalContr");
    registerField(fld_246, "fld_246");
    registerField(fld_262, "fld_262");
    registerField(fld_TotalRepayment, "fld_TotalRepayment");
    registerField(fld_ContriAvail, "fld_ContriAvail");
    registerField(fld_10, "fld_10");
    registerField(fld_PRPPAmt, "fld_PRPPAmt");
    registerField(fld_After_PRPPAmt, "fld_After_PRPPAmt");
    registerField(fld_rrsp_avail1, "fld_rrsp_avail1");
    registerField(fld_240, "fld_240");
    registerField(fld_rrsp_avail2, "fld_rrsp_avail2");
    registerField(fld_rrsp_avail3, "fld_rrsp_avail3");
    registerField(fld_after_240, "fld_after_240");
    registerField(fld_overwrite_13, "fld_overwrite_13");
    registerField(fld_b4_20800, "fld_b4_20800");
    registerField(fld_208, "fld_208");
    registerField(fld_cont_avail, "fld_cont_avail");
    registerField(fld_rrsp_dedt, "fld_rrsp_dedt");
    registerField(fld_Unused, "fld_Unused");
    registerField(fld_247, "fld_247");
    registerField(fld_259, "fld_259");
    registerField(fld_263, "fld_263");
    registerField(fld_264, "fld_264");
    registerField(fld_267, "fld_267");
    addFieldOldName("fld_Unused", "fld_14");
}

TaxData_Sch7::~TaxData_Sch7() = default;

bool TaxData_Sch7::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositiveAmount(fld_Unused.value);
}

void TaxData_Sch7::ChangeToNewYearData(bool keepAll)
{
    const double unused = fld_Unused.value;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1.value = unused;
}

int TaxData_Sch7::Calculate01()
{
    return 0;
}

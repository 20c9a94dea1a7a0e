#include "TaxData_Sch11.h"

#include "TaxForm_Sch11_tab1.h"

TaxData_Sch11::TaxData_Sch11()
    : CTaxData_Form(Form::SCH11)
{
    registerField(fld_320, "fld_320");
    registerField(fld_half320, "fld_half320");
    registerField(fld_CTC_limit, "fld_CTC_limit");
    registerField(fld_CTC_avail, "fld_CTC_avail");
    registerField(fld_overwrite_45350, "fld_overwrite_45350");
    registerField(fld_45350, "fld_45350");
    registerField(fld_AvailTuitionAmt, "fld_AvailTuitionAmt");
    registerField(fld_32001, "fld_32001");
    registerField(fld_CurTuitionAmt, "fld_CurTuitionAmt");
    registerField(fld_Unused, "fld_Unused");
    registerField(fld_TotalAmt, "fld_TotalAmt");
    registerField(fld_BaseTax, "fld_BaseTax");
    registerField(fld_TaxInc, "fld_TaxInc");
    registerField(fld_CreditsFromS1, "fld_CreditsFromS1");
    registerField(fld_Line12, "fld_Line12");
    registerField(fld_UnusedAmtInClaim, "fld_UnusedAmtInClaim");
    registerField(fld_Line14, "fld_Line14");
    registerField(fld_YearAmtInClaim, "fld_YearAmtInClaim");
    registerField(fld_educlaim_amt, "fld_educlaim_amt");
    registerField(fld_345, "fld_345");
    registerField(fld_overwrite_ColBMonth, "fld_overwrite_ColBMonth");
    registerField(fld_ColB_Month, "fld_ColB_Month");
    registerField(fld_overwrite_ColCMonth, "fld_overwrite_ColCMonth");
    registerField(fld_ColC_Month, "fld_ColC_Month");
    registerField(fld_Line11, "fld_Line11");
    registerField(fld_educlaim_amt_1, "fld_educlaim_amt_1");
    registerField(fld_total_unused, "fld_total_unused");
    registerField(fld_max_amt, "fld_max_amt");
    registerField(fld_18, "fld_18");
    registerField(fld_MaxTransfer, "fld_MaxTransfer");
    registerField(fld_transferamt, "fld_transferamt");
    registerField(fld_carryforward, "fld_carryforward");
    // Keys of earlier file versions.
    addFieldOldName("fld_Unused", "fld_1");
}

TaxData_Sch11::~TaxData_Sch11() = default;

int TaxData_Sch11::Calculate01()
{
    return 0;
}

double TaxData_Sch11::getF59140() const
{
    return fld_CurTuitionAmt.value;
}

int TaxData_Sch11::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_Sch11_tab1(1, this, owner));
    return 1;
}

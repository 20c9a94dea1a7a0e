#include "TaxData_T1032_New.h"

TaxData_T1032_New::TaxData_T1032_New()
    : CTaxData_Form(Form::T1032)
{
    registerField(fld_TaxYear, "fld_TaxYear");
    registerField(fld_IsPensioner, "fld_IsPensioner");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Addr, "fld_Addr");
    registerField(fld_Postcode, "fld_Postcode");
    registerField(fld_LastName2, "fld_LastName2");
    registerField(fld_FirstName2, "fld_FirstName2");
    registerField(fld_SIN2, "fld_SIN2");
    registerField(fld_Addr2, "fld_Addr2");
    registerField(fld_Postcode2, "fld_Postcode2");
    registerField(fld_68020, "fld_68020");
    registerField(fld_68025, "fld_68025");
    registerField(fld_after_68025, "fld_after_68025");
    registerField(fld_68026, "fld_68026");
    registerField(fld_Line6, "fld_Line6");
    registerField(fld_Line7, "fld_Line7");
    registerField(fld_Line7_1, "fld_Line7_1");
    registerField(fld_Line8, "fld_Line8");
    registerField(fld_68025_1, "fld_68025_1");
    registerField(fld_FromLine3, "fld_FromLine3");
    registerField(fld_FromLine8, "fld_FromLine8");
    registerField(fld_Line12, "fld_Line12");
    registerField(fld_FromLine12, "fld_FromLine12");
    registerField(fld_Line15, "fld_Line15");
    registerField(fld_Line16, "fld_Line16");
    registerField(fld_Line17, "fld_Line17");
    registerField(fld_68030, "fld_68030");
    registerField(fld_bOverwriteMonth, "fld_bOverwriteMonth");
    registerField(fld_LineC_1, "fld_LineC_1");
    registerField(fld_Line18_D, "fld_Line18_D");
    registerField(fld_FullSplitPension, "fld_FullSplitPension");
    registerField(fld_MaxSplitPension, "fld_MaxSplitPension");
    registerField(fld_ws_MaxM, "fld_ws_MaxM");
    registerField(fld_E_overwrite, "fld_E_overwrite");
    registerField(fld_ElectedSplitAmt, "fld_ElectedSplitAmt");
    registerField(fld_F68020, "fld_F68020");
    registerField(fld_ElectedAmt, "fld_ElectedAmt");
    registerField(fld_FromLine8_2, "fld_FromLine8_2");
    registerField(fld_FromLine17, "fld_FromLine17");
    registerField(fld_Line27, "fld_Line27");
    fld_Line27.setNDecimalsToSave(4);
    registerField(fld_ElectedAmt_1, "fld_ElectedAmt_1");
    registerField(fld_Line29, "fld_Line29");
    registerField(fld_Line30_J, "fld_Line30_J");
    registerField(fld_PensionIncAmtPensioner, "fld_PensionIncAmtPensioner");
    registerField(fld_LineL, "fld_LineL");
    registerField(fld_Line33_M, "fld_Line33_M");
    registerField(fld_PensionIncAmtReceivingSpouse, "fld_PensionIncAmtReceivingSpouse");
    registerField(fld_LineM_review, "fld_LineM_review");
    registerField(fld_6804_overwrite, "fld_6804_overwrite");
    registerField(fld_68040, "fld_68040");
    registerField(fld_ElectedSplitAmt_1, "fld_ElectedSplitAmt_1");
    registerField(fld_68050, "fld_68050");
    registerField(fld_LineC_2, "fld_LineC_2");
    registerField(fld_TaxPensioner, "fld_TaxPensioner");
    registerField(fld_68050_1, "fld_68050_1");
    registerField(fld_Line437Pensioner, "fld_Line437Pensioner");
    registerField(fld_TaxPensionee, "fld_TaxPensionee");
    registerField(fld_68050_2, "fld_68050_2");
    registerField(fld_Line437Pensionee, "fld_Line437Pensionee");
    registerWorksheet(m_ws68020, "fld_ws_68020");
    addFieldOldName("fld_68040", "fld_6804");
    fld_TaxYear = "2023";
    fld_SIN = "000000000";
    fld_SIN2 = "000000000";
    fld_68030 = 12.0;
}

TaxData_T1032_New::~TaxData_T1032_New() = default;

int TaxData_T1032_New::CalculateMaxSplitInc()
{
    m_ws68020.Calculate();
    fld_68020.value = m_ws68020.fld_6802.value;
    return 0;
}

int TaxData_T1032_New::CalculatePensionInc()
{
    return 0;
}

int TaxData_T1032_New::CalculateIncomeTax()
{
    return 0;
}

int TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    return 0;
}

double TaxData_T1032_New::getF5344()
{
    return m_ws68020.fld_IneligiblePensionIncome.value;
}

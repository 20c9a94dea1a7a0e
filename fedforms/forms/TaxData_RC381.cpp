#include "TaxData_RC381.h"

TaxData_RC381::TaxData_RC381()
    : CTaxData_Form(Form::RC381)
{
    registerField(fld_iCPT30Filed, "fld_iCPT30Filed");
    registerField(fld_CPT30_Month, "fld_CPT30_Month");
    registerField(fld_CPT30_Month2, "fld_CPT30_Month2");
    registerField(fld_iSch8Filed, "fld_iSch8Filed");
    registerField(fld_372, "fld_372");
    registerField(fld_374, "fld_374");
    registerField(fld_overwrite_A, "fld_overwrite_A");
    registerField(fld_A, "fld_A");
    registerField(fld_overwrite_B, "fld_overwrite_B");
    registerField(fld_B, "fld_B");
    registerField(fld_MaxCppInc, "fld_MaxCppInc");
    registerField(fld_MaxQppInc, "fld_MaxQppInc");
    registerField(fld_50339, "fld_50339");
    registerField(fld_50329, "fld_50329");
    registerField(fld_TotalPensionInc, "fld_TotalPensionInc");
    registerField(fld_CPPRate, "fld_CPPRate");
    fld_CPPRate.setNDecimalsToSave(4);
    registerField(fld_CPPIncPart, "fld_CPPIncPart");
    registerField(fld_Line11, "fld_Line11");
    registerField(fld_BasicExmp, "fld_BasicExmp");
    registerField(fld_CPPIncExmp, "fld_CPPIncExmp");
    registerField(fld_NetCPPInc, "fld_NetCPPInc");
    registerField(fld_CPPPaid, "fld_CPPPaid");
    registerField(fld_BaseCPPPaid, "fld_BaseCPPPaid");
    registerField(fld_EnhCPPPaid, "fld_EnhCPPPaid");
    registerField(fld_BaseCPPPayable, "fld_BaseCPPPayable");
    registerField(fld_EnhCPPPayable, "fld_EnhCPPPayable");
    registerField(fld_TotalCPPPayable, "fld_TotalCPPPayable");
    registerField(fld_Line19, "fld_Line19");
    registerField(fld_Line20, "fld_Line20");
    registerField(fld_Line21, "fld_Line21");
    registerField(fld_Line22, "fld_Line22");
    registerField(fld_BasicExmpQpp, "fld_BasicExmpQpp");
    registerField(fld_Line24, "fld_Line24");
    registerField(fld_Line25, "fld_Line25");
    registerField(fld_NetQPPInc, "fld_NetQPPInc");
    registerField(fld_QPPPaid, "fld_QPPPaid");
    registerField(fld_BaseQPPPaid, "fld_BaseQPPPaid");
    registerField(fld_EnhQPPPaid, "fld_EnhQPPPaid");
    registerField(fld_BaseQPPPayable, "fld_BaseQPPPayable");
    registerField(fld_EnhQPPPayable, "fld_EnhQPPPayable");
    registerField(fld_TotalQPPPayable, "fld_TotalQPPPayable");
    registerField(fld_BaseCPPPaid_1, "fld_BaseCPPPaid_1");
    registerField(fld_BaseQPPPaid_1, "fld_BaseQPPPaid_1");
    registerField(fld_TotalBasePaid, "fld_TotalBasePaid");
    registerField(fld_EnhCPPPaid_1, "fld_EnhCPPPaid_1");
    registerField(fld_EnhQPPPaid_1, "fld_EnhQPPPaid_1");
    registerField(fld_TotalEnhPaid, "fld_TotalEnhPaid");
    registerField(fld_TotalPaid, "fld_TotalPaid");
    registerField(fld_BaseCPPPayable_1, "fld_BaseCPPPayable_1");
    registerField(fld_BaseQPPPayable_1, "fld_BaseQPPPayable_1");
    registerField(fld_TotalBasePayable, "fld_TotalBasePayable");
    registerField(fld_EnhCPPPayable_1, "fld_EnhCPPPayable_1");
    registerField(fld_EnhQPPPayable_1, "fld_EnhQPPPayable_1");
    registerField(fld_TotalEnhPayable, "fld_TotalEnhPayable");
    registerField(fld_TotalPayable, "fld_TotalPayable");
    registerField(fld_from42, "fld_from42");
    registerField(fld_from49, "fld_from49");
    registerField(fld_EmpPaidExtra, "fld_EmpPaidExtra");
    registerField(fld_HasPlacementAgencyIncome, "fld_HasPlacementAgencyIncome");
    registerField(fld_PensionSelfInc, "fld_PensionSelfInc");
    registerField(fld_373, "fld_373");
    registerField(fld_399, "fld_399");
    registerField(fld_part5_4, "fld_part5_4");
    registerField(fld_CPPPaid_1, "fld_CPPPaid_1");
    registerField(fld_CPPPaid_2, "fld_CPPPaid_2");
    registerField(fld_TotalCPPPayable_1, "fld_TotalCPPPayable_1");
    registerField(fld_part3_8, "fld_part3_8");
    registerField(fld_part3_9, "fld_part3_9");
    registerField(fld_part3_10, "fld_part3_10");
    registerField(fld_QPPPaid_1, "fld_QPPPaid_1");
    registerField(fld_QPPPaid_2, "fld_QPPPaid_2");
    registerField(fld_TotalQPPPayable_1, "fld_TotalQPPPayable_1");
    registerField(fld_part3_14, "fld_part3_14");
    registerField(fld_part3_15, "fld_part3_15");
    registerField(fld_part3_16, "fld_part3_16");
    registerField(fld_fromLine10, "fld_fromLine10");
    registerField(fld_PensionIncEmpInc, "fld_PensionIncEmpInc");
    registerField(fld_MaxCppInc_2, "fld_MaxCppInc_2");
    registerField(fld_BasicCPPExempt, "fld_BasicCPPExempt");
    registerField(fld_MaxNetCPPInc, "fld_MaxNetCPPInc");
    registerField(fld_PensionIncEmpInc_1, "fld_PensionIncEmpInc_1");
    registerField(fld_PensionIncRoom, "fld_PensionIncRoom");
    registerField(fld_NetPensionInc, "fld_NetPensionInc");
    registerField(fld_NetPensionInc_1, "fld_NetPensionInc_1");
    registerField(fld_part4_25, "fld_part4_25");
    registerField(fld_part4_27, "fld_part4_27");
    registerField(fld_TotalSelfInc_1, "fld_TotalSelfInc_1");
    registerField(fld_MaxNetCPPInc_1, "fld_MaxNetCPPInc_1");
    registerField(fld_part4_28, "fld_part4_28");
    registerField(fld_part4_29, "fld_part4_29");
    registerField(fld_ErnSubjContri, "fld_ErnSubjContri");
    registerField(fld_part4_31, "fld_part4_31");
    registerField(fld_part4_32, "fld_part4_32");
    registerField(fld_part5_ExtraMissed, "fld_part5_ExtraMissed");
    registerField(fld_part5_ExtraAmount, "fld_part5_ExtraAmount");
    registerField(fld_part5_BasePaid, "fld_part5_BasePaid");
    registerField(fld_part5_BasePayable, "fld_part5_BasePayable");
    registerField(fld_part5_BaseExtra, "fld_part5_BaseExtra");
    registerField(fld_part5_40, "fld_part5_40");
    registerField(fld_part5_EnhPaid, "fld_part5_EnhPaid");
    registerField(fld_part5_EnhPayable, "fld_part5_EnhPayable");
    registerField(fld_part5_EnhExtra, "fld_part5_EnhExtra");
    registerField(fld_part5_44, "fld_part5_44");
    registerField(fld_part5_44800A, "fld_part5_44800A");
    registerField(fld_part5_44800, "fld_part5_44800");
    registerField(fld_part5_temp36A, "fld_part5_temp36A");
    registerField(fld_part5_44800BasePcnt, "fld_part5_44800BasePcnt");
    registerField(fld_part5_44800EnhPcnt, "fld_part5_44800EnhPcnt");
    registerField(fld_part5_temp38, "fld_part5_temp38");
    registerField(fld_part5_temp39, "fld_part5_temp39");
    registerField(fld_part5_31000Extra, "fld_part5_31000Extra");
    registerField(fld_part5_temp41, "fld_part5_temp41");
    registerField(fld_part5_temp42, "fld_part5_temp42");
    registerField(fld_part5_22200Extra, "fld_part5_22200Extra");
    registerField(fld_part5_42100, "fld_part5_42100");
    registerField(fld_part5_42100BasePcnt, "fld_part5_42100BasePcnt");
    registerField(fld_part5_42100EnhPcnt, "fld_part5_42100EnhPcnt");
    registerField(fld_part5_42100BasePcntHalf, "fld_part5_42100BasePcntHalf");
    registerField(fld_part5_42100Self, "fld_part5_42100Self");
    registerField(fld_part5_temp49, "fld_part5_temp49");
    registerField(fld_part5_temp50, "fld_part5_temp50");
    registerField(fld_part5_31000Need, "fld_part5_31000Need");
    registerField(fld_part5_temp52, "fld_part5_temp52");
    registerField(fld_part5_temp53, "fld_part5_temp53");
    registerField(fld_part5_22200Need, "fld_part5_22200Need");
}

TaxData_RC381::~TaxData_RC381() = default;

int TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    return 0;
}

int TaxData_RC381::Calculate01()
{
    return 0;
}

void TaxData_RC381::getCPPRelatedAmounts(double &line30800,
    double &line44800,
    double &line22200,
    double &line22215,
    double &line31000,
    double &line42100)
{
    line30800 = 0.0;
    line44800 = 0.0;
    line22200 = 0.0;
    line22215 = 0.0;
    line31000 = 0.0;
    line42100 = 0.0;
}

double TaxData_RC381::getUnderDeduction()
{
    const double under = fld_TotalPayable.value - fld_TotalPaid.value;
    return under < 0.0 ? 0.0 : under;
}

bool TaxData_RC381::isF372Allowed()
{
    return m_line50372Allowed && fld_iSch8Filed.value == 0;
}

bool TaxData_RC381::isF374Allowed()
{
    return m_line50374Allowed
        && (fld_iSch8Filed.value == 1 || (fld_iSch8Filed.value == 0 && fld_iCPT30Filed.value == 3));
}

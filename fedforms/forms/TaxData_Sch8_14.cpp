#include "TaxData_Sch8_14.h"

#include "MathUtils.h"

#include <algorithm>

TaxData_Sch8_14::TaxData_Sch8_14()
    : CTaxData_Form(Form::SCH8_14)
{
    registerField(fld_iCPT30Filed, "fld_iCPT30Filed");
    registerField(fld_CPT30_Month, "fld_CPT30_Month");
    registerField(fld_CPT30_Month2, "fld_CPT30_Month2");
    registerField(fld_iSch8Filed, "fld_iSch8Filed");
    registerField(fld_372, "fld_372");
    registerField(fld_374, "fld_374");
    registerField(fld_bCPT16E, "fld_bCPT16E");
    registerField(fld_overwrite_A, "fld_overwrite_A");
    registerField(fld_A, "fld_A");
    registerField(fld_MaxCppInc, "fld_MaxCppInc");
    registerField(fld_5549, "fld_5549");
    registerField(fld_TotalPensionInc, "fld_TotalPensionInc");
    registerField(fld_BasicExmp, "fld_BasicExmp");
    registerField(fld_NetCPPInc, "fld_NetCPPInc");
    registerField(fld_CPPPaid, "fld_CPPPaid");
    registerField(fld_CPPPaid_2dprint, "fld_CPPPaid_2dprint");
    registerField(fld_BaseCPPPaid, "fld_BaseCPPPaid");
    registerField(fld_EnhCPPPaid, "fld_EnhCPPPaid");
    registerField(fld_BaseCPPPayable, "fld_BaseCPPPayable");
    registerField(fld_EnhCPPPayable, "fld_EnhCPPPayable");
    registerField(fld_TotalCPPPayable, "fld_TotalCPPPayable");
    registerField(fld_part1_fromln6, "fld_part1_fromln6");
    registerField(fld_part1_fromln11, "fld_part1_fromln11");
    registerField(fld_part1_35, "fld_part1_35");
    registerField(fld_HasPlacementAgencyIncome, "fld_HasPlacementAgencyIncome");
    registerField(fld_Part4_PensionSelfInc, "fld_Part4_PensionSelfInc");
    registerField(fld_Part4_373, "fld_Part4_373");
    registerField(fld_Part4_Line3, "fld_Part4_Line3");
    registerField(fld_Part4_Line4, "fld_Part4_Line4");
    registerField(fld_Part4_Line5, "fld_Part4_Line5");
    registerField(fld_Part4_Line7, "fld_Part4_Line7");
    registerField(fld_Part4_ReqBaseContr, "fld_Part4_ReqBaseContr");
    registerField(fld_Part4_ReqEnhContr, "fld_Part4_ReqEnhContr");
    registerField(fld_Part4_31000, "fld_Part4_31000");
    registerField(fld_Part4_22200, "fld_Part4_22200");
    registerField(fld_PensionSelfInc, "fld_PensionSelfInc");
    registerField(fld_373, "fld_373");
    registerField(fld_399, "fld_399");
    registerField(fld_part5_4, "fld_part5_4");
    registerField(fld_ActualCPPPay, "fld_ActualCPPPay");
    registerField(fld_part5_6, "fld_part5_6");
    registerField(fld_part5_7, "fld_part5_7");
    registerField(fld_part5_10, "fld_part5_10");
    registerField(fld_MaxCppInc_2, "fld_MaxCppInc_2");
    registerField(fld_BasicCPPExempt, "fld_BasicCPPExempt");
    registerField(fld_part5_maxcppearning, "fld_part5_maxcppearning");
    registerField(fld_part5_usedcppearning, "fld_part5_usedcppearning");
    registerField(fld_part5_sparecppearning, "fld_part5_sparecppearning");
    registerField(fld_part5_line14, "fld_part5_line14");
    registerField(fld_part5_line15, "fld_part5_line15");
    registerField(fld_part5_line16, "fld_part5_line16");
    registerField(fld_part5_17, "fld_part5_17");
    registerField(fld_part5_amt4, "fld_part5_amt4");
    registerField(fld_part5_amt11, "fld_part5_amt11");
    registerField(fld_part5_18, "fld_part5_18");
    registerField(fld_part5_19, "fld_part5_19");
    registerField(fld_ErnSubjContri, "fld_ErnSubjContri");
    registerField(fld_part5_ExtraNeeded, "fld_part5_ExtraNeeded");
    registerField(fld_part5_ExtraHad, "fld_part5_ExtraHad");
    registerField(fld_part5_ExtraMissed, "fld_part5_ExtraMissed");
    registerField(fld_part5_ExtraAmount, "fld_part5_ExtraAmount");
    registerField(fld_part5_BasePaid, "fld_part5_BasePaid");
    registerField(fld_part5_BasePayable, "fld_part5_BasePayable");
    registerField(fld_part5_BaseExtra, "fld_part5_BaseExtra");
    registerField(fld_part5_F30800, "fld_part5_F30800");
    registerField(fld_part5_EnhPaid, "fld_part5_EnhPaid");
    registerField(fld_part5_EnhPayable, "fld_part5_EnhPayable");
    registerField(fld_part5_EnhExtra, "fld_part5_EnhExtra");
    registerField(fld_part5_F22215, "fld_part5_F22215");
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

TaxData_Sch8_14::~TaxData_Sch8_14() = default;

int TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    return 0;
}

int TaxData_Sch8_14::Calculate01()
{
    return 0;
}

void TaxData_Sch8_14::getCPPRelatedAmounts(double &line30800,
    double &line44800,
    double &line22200,
    double &line22215,
    double &line31000,
    double &line42100)
{
    if (doWeUsePart5()) {
        line42100 = 0.0;
        line44800 = 0.0;
        line30800 = std::min(fld_part5_BasePaid.value, fld_part5_BasePayable.value);
        line22215 = std::min(fld_part5_EnhPaid.value, fld_part5_EnhPayable.value);
        if (isPositiveAmount(fld_part5_ExtraMissed.value)) {
            line42100 = fld_part5_42100.value;
            line31000 = fld_part5_31000Need.value;
            line22200 = fld_part5_22200Need.value;
        } else {
            line44800 = fld_part5_44800.value;
            line31000 = fld_part5_31000Extra.value;
            line22200 = fld_part5_22200Extra.value;
        }
        return;
    }
    line30800 = 0.0;
    line22215 = 0.0;
    line44800 = 0.0;
    line42100 = fld_Part4_Line7.value;
    line31000 = fld_Part4_31000.value;
    line22200 = fld_Part4_22200.value;
}

bool TaxData_Sch8_14::doWeUsePart5()
{
    return isPositiveAmount(fld_CPPPaid.value) || isPositiveAmount(fld_5549.value);
}

double TaxData_Sch8_14::getEmpUnderDeduction()
{
    return amountExceeds(fld_TotalCPPPayable.value, fld_CPPPaid.value) ? 1.0 : 0.0;
}

bool TaxData_Sch8_14::isF372Allowed()
{
    return m_line50372Allowed && fld_iSch8Filed.value == 0;
}

bool TaxData_Sch8_14::isF374Allowed()
{
    return m_line50374Allowed && (fld_iSch8Filed.value == 1 || fld_iCPT30Filed.value == 3);
}

#include "TaxData_Sch8.h"

TaxData_Sch8::TaxData_Sch8()
    : CTaxData_Form(Form::SCH8)
{
    registerField(fld_HasPlacementAgencyIncome, "fld_HasPlacementAgencyIncome");
    registerField(fld_PensionSelfInc, "fld_PensionSelfInc");
    registerField(fld_ws_1, "fld_ws_1");
    registerField(fld_ws_1_adj, "fld_ws_1_adj");
    registerField(fld_2, "fld_2");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_5, "fld_5");
    registerField(fld_6, "fld_6");
    registerField(fld_7, "fld_7");
    registerField(fld_8, "fld_8");
    registerField(fld_9_a, "fld_9_a");
    registerField(fld_9, "fld_9");
    registerField(fld_10, "fld_10");
    registerField(fld_11, "fld_11");
    registerField(fld_qc_1, "fld_qc_1");
    registerField(fld_qc_2, "fld_qc_2");
    registerField(fld_qc_3, "fld_qc_3");
    registerField(fld_qc_4, "fld_qc_4");
    registerField(fld_qc_5, "fld_qc_5");
    registerField(fld_qc_6, "fld_qc_6");
    registerField(fld_qc_7, "fld_qc_7");
    registerField(fld_qc_8_a, "fld_qc_8_a");
    registerField(fld_qc_8, "fld_qc_8");
    registerField(fld_qc_9, "fld_qc_9");
    registerField(fld_qc_10_a, "fld_qc_10_a");
    registerField(fld_qc_10, "fld_qc_10");
    registerField(fld_371, "fld_371");
    registerField(fld_373, "fld_373");
    registerField(fld_iCPT30Filed, "fld_iCPT30Filed");
    registerField(fld_CPT30_Month, "fld_CPT30_Month");
    registerField(fld_CPT30_Month2, "fld_CPT30_Month2");
    registerField(fld_372, "fld_372");
    registerField(fld_374, "fld_374");
}

TaxData_Sch8::~TaxData_Sch8() = default;

#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 45200: refundable medical expense supplement.
class DataWST1F45200 : public CWSBaseData
{
public:
    DataWST1F45200();

    int Calculate() override;

    CFloatField fld_ws452_1 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_2 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_3 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_UCCB_total {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_RDSP_income {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_RDSP_income_after {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_b4_UCCB_repayment {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UCCBRepayment {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RDSPRepayment {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_RDP_repayment_after {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_adjusted_family_income {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_5 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F21500 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F33200 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_Line16 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_6 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_Line19 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ws452_Line20A {0.0, 0};
    CFloatField fld_ws452_7 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F45200 {false, 0.0, 0, true, 0, 0, FileVersion::First};
};

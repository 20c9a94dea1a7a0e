#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 45200: refundable medical expense supplement.
class DataWST1F45200 : public CWSBaseData
{
public:
    DataWST1F45200();

    int Calculate() override;

    CFloatField fld_ws452_1 {this, "fld_ws452_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_2 {this, "fld_ws452_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_3 {this, "fld_ws452_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_UCCB_total {
        this, "fld_ws452_UCCB_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_RDSP_income {
        this, "fld_ws452_RDSP_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_RDSP_income_after {
        this, "fld_ws452_RDSP_income_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_b4_UCCB_repayment {
        this, "fld_ws452_b4_UCCB_repayment", FieldOptions().noEntry().calculated()};
    CFloatField fld_UCCBRepayment {
        this, "fld_UCCBRepayment", FieldOptions().noEntry().calculated()};
    CFloatField fld_RDSPRepayment {
        this, "fld_RDSPRepayment", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_RDP_repayment_after {
        this, "fld_ws452_RDP_repayment_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_adjusted_family_income {
        this, "fld_ws452_adjusted_family_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_5 {this, "fld_ws452_5", FieldOptions().noEntry().calculated()};
    CFloatField fld_F21500 {this, "fld_F21500", FieldOptions().noEntry().calculated()};
    CFloatField fld_F33200 {this, "fld_F33200", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_Line16 {this, "fld_ws452_Line16", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_6 {this, "fld_ws452_6", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_Line19 {this, "fld_ws452_Line19", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws452_Line20A {this, "fld_ws452_Line20A"};
    CFloatField fld_ws452_7 {this, "fld_ws452_7", FieldOptions().noEntry().calculated()};
    CFloatField fld_F45200 {this, "fld_F45200", FieldOptions().noEntry().calculated()};
};

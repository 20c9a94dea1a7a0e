#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 23200: other deductions.
class DataWST1F23200 : public CWSBaseData
{
public:
    DataWST1F23200();

    int Calculate() override;

    CFloatField fld_ws_232_5351 {this, "fld_ws_232_5351", FieldOptions().calculated()};
    CFloatField fld_ws_232_5351_other {this, "fld_ws_232_5351_other"};
    CFloatField fld_ws_232_5351_total {this, "fld_ws_232_5351_total", FieldOptions().calculated()};
    CFloatField fld_ws_232_5479 {this, "fld_ws_232_5479", FieldOptions().calculated()};
    CFloatField fld_ws_232_5479_other {this, "fld_ws_232_5479_other"};
    CFloatField fld_ws_232_5479_total {this, "fld_ws_232_5479_total", FieldOptions().calculated()};
    CFloatField fld_ws_232_6836 {this, "fld_ws_232_6836", FieldOptions().calculated()};
    CFloatField fld_ws_232_unusedForeignNonBusiTax {
        this, "fld_ws_232_unusedForeignNonBusiTax", FieldOptions().calculated()};
    CFloatField fld_ws_232_5359 {this, "fld_ws_232_5359"};
    CFloatField fld_ws_232_5337 {this, "fld_ws_232_5337"};
    CFloatField fld_ws_232_otherslips_forms {this, "fld_ws_232_otherslips_forms"};
    CFloatField fld_ws232_RDSP_repayment {this, "fld_ws232_RDSP_repayment"};
    CFloatField fld_ws_232_other {this, "fld_ws_232_other"};
    CFloatField fld_ws_23200 {this, "fld_ws_23200", FieldOptions().calculated()};
    CFloatField fld_ws_232_6765 {this, "fld_ws_232_6765"};
    CFloatField fld_ws_232_6808 {this, "fld_ws_232_6808"};
    CFloatField fld_ws_232_6782 {this, "fld_ws_232_6782"};
    CFloatField fld_ws_232_6784 {this, "fld_ws_232_6784"};
    CFloatField fld_ws_232_6786 {this, "fld_ws_232_6786"};
};

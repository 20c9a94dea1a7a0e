#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// T4164: the Manitoba odour-control tax credit of earlier years, kept only so that returns that
// hold it load and save unchanged; nothing reads it.
class CTaxData_T4164 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T4164();
    ~CTaxData_T4164() override;

    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_unused {
        this, "fld_unused", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_6132 {this, "fld_6132"};
    CFloatField fld_6132_rate {this, "fld_6132_rate"};
    CFloatField fld_credit_avail_notused {this, "fld_credit_avail_notused"};
    CFloatField fld_curyear_credit {
        this, "fld_curyear_credit", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_credit_avail_1_notused {this, "fld_credit_avail_1_notused"};
    CFloatField fld_Line74_MBTax_notused {this, "fld_Line74_MBTax_notused"};
    CFloatField fld_6133_notused {this, "fld_6133_notused"};
    CFloatField fld_after_6133_notused {this, "fld_after_6133_notused"};
    CFloatField fld_odour_credit {this, "fld_odour_credit"};
    CFloatField fld_credit_avail_2_notused {this, "fld_credit_avail_2_notused"};
    CFloatField fld_odour_credit_1_notused {this, "fld_odour_credit_1_notused"};
    CFloatField fld_credit_carryback_notused {this, "fld_credit_carryback_notused"};
    CFloatField fld_6127_notused {this, "fld_6127_notused"};
    CFloatField fld_6141_notused {
        this, "fld_6141_notused", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_6128_notused {this, "fld_6128_notused"};
    CFloatField fld_6142_notused {
        this, "fld_6142_notused", FieldOptions().noEntry().storedSince(FileVersion::V65889)};
    CFloatField fld_6129_notused {
        this, "fld_6129_notused", FieldOptions().noEntry().storedSince(FileVersion::V65859)};
    CFloatField fld_6144_notused {
        this, "fld_6144_notused", FieldOptions().noEntry().storedSince(FileVersion::V65920)};
    CFloatField fld_applied_total_notused {this, "fld_applied_total_notused"};
    CFloatField fld_credit_forward_notused {this, "fld_credit_forward_notused"};
};

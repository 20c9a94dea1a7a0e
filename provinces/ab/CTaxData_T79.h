#pragma once

#include "CFloatField.h"
#include "ProvincialCarriedForm.h"

// T79: a credit at the year's rate on the eligible amount and the balance carried from last year,
// up to an entered ceiling; what is left carries to next year's line 1. Kept in the return file for
// older returns; it has no page.
class CTaxData_T79 : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    CTaxData_T79();
    ~CTaxData_T79() override;

    // Kept by the prior-year import only while a balance is left.
    // Line 23 of the year opens the next year on line 1.
    int Calculate() override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_1 {this, "fld_1", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_10 {this, "fld_10", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_11 {this, "fld_11", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_12 {this, "fld_12", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_13 {this, "fld_13", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_5312 {this, "fld_5312", FieldOptions().code(5312)};
    CFloatField fld_15 {this, "fld_15", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_16 {this, "fld_16", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_17 {this, "fld_17", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_6006 {this, "fld_6006", FieldOptions().code(6006)};
    CFloatField fld_19 {this, "fld_19", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_20 {this, "fld_20", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_21 {this, "fld_21", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_22 {this, "fld_22", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
    CFloatField fld_23 {this, "fld_23", FieldOptions().noEntry().storedSince(FileVersion::V65748)};
};

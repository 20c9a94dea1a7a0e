#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1005: Manitoba tuition fee income tax rebate worksheet. A share of the fees a year, up to a
// most, within a lifetime share of the fees and its most, less what was received already. No stage
// reads its result; it recomputes when the form calculates.
class TaxData_T1005 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1005();
    ~TaxData_T1005() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // The rebate starts afresh from the next year's notice.
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    int Calculate() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CStringField fld_6084 {this, "fld_6084", FieldOptions().code(6084).maxLength(9)};
    CStringField fld_6084_print {
        this, "fld_6084_print", FieldOptions().storedSince(FileVersion::V65926).maxLength(4)};
    CBoolField fld_6088 {this, "fld_6088", FieldOptions().code(6088)};
    CFloatField fld_rebate {this, "fld_rebate", FieldOptions().storedSince(FileVersion::V65896)};
    CFloatField fld_6087 {this, "fld_6087", FieldOptions().code(6087)};
    CFloatField fld_6087_after {
        this, "fld_6087_after", FieldOptions().calculated().storedSince(FileVersion::V65994)};
    CFloatField fld_rate1 {this, "fld_rate1"};
    CFloatField fld_after_rate1 {this, "fld_after_rate1", FieldOptions().calculated()};
    CFloatField fld_rate2 {this, "fld_rate2", FieldOptions().calculated()};
    CFloatField fld_after_rate2 {this, "fld_after_rate2", FieldOptions().calculated()};
    CFloatField fld_unused_rebate_notused {
        this, "fld_unused_rebate_notused", FieldOptions().storedSince(FileVersion::V65896)};
    CFloatField fld_lifemax_notused {
        this, "fld_lifemax_notused", FieldOptions().storedSince(FileVersion::V65896)};
    CFloatField fld_after_lifemax_notused {
        this, "fld_after_lifemax_notused", FieldOptions().storedSince(FileVersion::V65896)};
    CFloatField fld_line9 {this, "fld_line9", FieldOptions().storedSince(FileVersion::V65994)};
    CFloatField fld_line10 {this, "fld_line10", FieldOptions().storedSince(FileVersion::V65994)};
    CFloatField fld_line11 {
        this, "fld_line11", FieldOptions().calculated().storedSince(FileVersion::V65896)};
    CFloatField fld_b4_totalrebate_avail_notused {
        this, "fld_b4_totalrebate_avail_notused", FieldOptions().storedSince(FileVersion::V65896)};
    CFloatField fld_totalrebate_avail {this,
        "fld_totalrebate_avail",
        FieldOptions().calculated().storedSince(FileVersion::V65896)};
    CFloatField fld_line75_fromMBTax {this, "fld_line75_fromMBTax", FieldOptions().calculated()};
    CFloatField fld_claim {this, "fld_claim", FieldOptions().calculated()};
    CDateField fld_SigDate {this, "fld_SigDate"};
};

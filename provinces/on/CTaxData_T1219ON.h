#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1219-ON: the Ontario minimum tax carryover, kept as a stored record only. It has no page,
// nothing calculates or reads it, and it files nothing.
class CTaxData_T1219ON : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1219ON();
    ~CTaxData_T1219ON() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_1 {this, "fld_1"};
    CFloatField fld_2 {this, "fld_2"};
    CFloatField fld_3 {this, "fld_3"};
    CFloatField fld_4 {this, "fld_4"};
    CFloatField fld_5 {this, "fld_5"};
    CFloatField fld_6 {this, "fld_6"};
    CFloatField fld_unapplied_carryover {this, "fld_unapplied_carryover"};
    CFloatField fld_line8 {this, "fld_line8"};
    CFloatField fld_line9 {this, "fld_line9"};
    CFloatField fld_part2_reduce {
        this, "fld_part2_reduce", FieldOptions().noEntry().storedSince(FileVersion::V65826)};
    CFloatField fld_balance {this, "fld_balance"};
    CFloatField fld_unapplied_both {this, "fld_unapplied_both"};
    CFloatField fld_part3_reduce {this, "fld_part3_reduce"};
    CFloatField fld_line14 {this, "fld_line14"};
    CFloatField fld_line15 {
        this, "fld_line15", FieldOptions().noEntry().storedSince(FileVersion::V65826)};
    CFloatField fld_minitax_applied {this, "fld_minitax_applied"};
    CFloatField fld_line117_T691 {this, "fld_line117_T691"};
    CFloatField fld_line116_T691_2007 {this, "fld_line116_T691_2007"};
    CFloatField fld_line117_T691_2006 {this, "fld_line117_T691_2006"};
    CFloatField fld_line117_T691_2005 {this, "fld_line117_T691_2005"};
    CFloatField fld_line117_T691_2004 {this, "fld_line117_T691_2004"};
    CFloatField fld_line117_T691_2003 {this, "fld_line117_T691_2003"};
    CFloatField fld_line117_T691_2002 {this, "fld_line117_T691_2002"};
    CFloatField fld_line117_T691_2001 {this, "fld_line117_T691_2001"};
    CFloatField fld_line117_total_prev_years {this, "fld_line117_total_prev_years"};
    CFloatField fld_b4_line123_T691 {
        this, "fld_b4_line123_T691", FieldOptions().noEntry().storedSince(FileVersion::V65738)};
    CFloatField fld_line123_T691 {this, "fld_line123_T691"};
    CFloatField fld_b4_rate {this, "fld_b4_rate"};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().storedSince(FileVersion::V65891)};
    CFloatField fld_carryover_avail {this, "fld_carryover_avail"};
    CFloatField fld_mj_percentage {this, "fld_mj_percentage"};
    CFloatField fld_carryover_mj {this, "fld_carryover_mj"};
    CFloatField fld_117FromT691_y2003_OrZero {this, "fld_117FromT691_y2003_OrZero"};
    CFloatField fld_117FromT691_y2002_OrZero {this, "fld_117FromT691_y2002_OrZero"};
    CFloatField fld_117FromT691_y2001_OrZero {this,
        "fld_117FromT691_y2001_OrZero",
        FieldOptions().noEntry().storedSince(FileVersion::V65826)};
    CFloatField fld_85FromT691_y2000_OrZero {this,
        "fld_85FromT691_y2000_OrZero",
        FieldOptions().noEntry().storedSince(FileVersion::V65826)};
    CFloatField fld_total_117_2 {this, "fld_total_117_2"};
    CFloatField fld_after_total_117_2 {this, "fld_after_total_117_2"};
    CFloatField fld_30_1 {this, "fld_30_1"};
    CFloatField fld_124FromT691_1 {this, "fld_124FromT691_1"};
    CFloatField fld_32 {this, "fld_32"};
    CFloatField fld_33 {this, "fld_33"};
    CFloatField fld_34 {this, "fld_34"};
    CFloatField fld_rate_2 {this, "fld_rate_2"};
    CFloatField fld_carry_thisyear_2 {this, "fld_carry_thisyear_2"};
    CFloatField fld_carry_total_2 {this, "fld_carry_total_2"};
    CFloatField fld_apply_2 {this, "fld_apply_2"};
    CFloatField fld_carryover_2 {this, "fld_carryover_2"};
    CFloatField fld_carryover_2_forprint {this,
        "fld_carryover_2_forprint",
        FieldOptions().noEntry().storedSince(FileVersion::V65738)};
    CFloatField fld_from_assessment_3 {this, "fld_from_assessment_3"};
    CFloatField fld_apply_3 {this, "fld_apply_3"};
    CFloatField fld_42 {this, "fld_42"};
    CFloatField fld_43 {this, "fld_43"};
    CFloatField fld_44 {this, "fld_44"};
    CFloatField fld_45 {this, "fld_45"};
    CFloatField fld_46 {this, "fld_46"};
    CFloatField fld_47 {this, "fld_47"};
    CFloatField fld_48 {this, "fld_48"};
    CFloatField fld_49 {this, "fld_49"};
    CFloatField fld_50 {this, "fld_50"};
    CFloatField fld_51 {this, "fld_51"};
    CFloatField fld_52 {this, "fld_52"};
    CFloatField fld_53 {this, "fld_53"};
    CFloatField fld_54 {this, "fld_54"};
    CFloatField fld_55 {this, "fld_55"};
    CFloatField fld_56 {this, "fld_56"};
    CFloatField fld_57 {this, "fld_57"};
    CFloatField fld_57_1 {this, "fld_57_1"};
    CFloatField fld_58 {this, "fld_58"};
    CFloatField fld_59 {this, "fld_59"};
    CFloatField fld_60 {this, "fld_60"};
    CFloatField fld_61 {this, "fld_61"};
    CFloatField fld_62 {this, "fld_62"};
    CFloatField fld_63 {this, "fld_63"};
    CFloatField fld_64 {this, "fld_64"};
    CFloatField fld_65 {this, "fld_65"};
    CFloatField fld_66 {this, "fld_66"};
    CFloatField fld_67 {this, "fld_67"};
    CFloatField fld_68 {this, "fld_68"};
    CFloatField fld_69 {this, "fld_69"};
};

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

    CFloatField fld_1 {this, "fld_1", 0.0, 0};
    CFloatField fld_2 {this, "fld_2", 0.0, 0};
    CFloatField fld_3 {this, "fld_3", 0.0, 0};
    CFloatField fld_4 {this, "fld_4", 0.0, 0};
    CFloatField fld_5 {this, "fld_5", 0.0, 0};
    CFloatField fld_6 {this, "fld_6", 0.0, 0};
    CFloatField fld_unapplied_carryover {this, "fld_unapplied_carryover", 0.0, 0};
    CFloatField fld_line8 {this, "fld_line8", 0.0, 0};
    CFloatField fld_line9 {this, "fld_line9", 0.0, 0};
    CFloatField fld_part2_reduce {this, "fld_part2_reduce", 0.0, 0, false, FileVersion::V65826, 0};
    CFloatField fld_balance {this, "fld_balance", 0.0, 0};
    CFloatField fld_unapplied_both {this, "fld_unapplied_both", 0.0, 0};
    CFloatField fld_part3_reduce {this, "fld_part3_reduce", 0.0, 0};
    CFloatField fld_line14 {this, "fld_line14", 0.0, 0};
    CFloatField fld_line15 {this, "fld_line15", 0.0, 0, false, FileVersion::V65826, 0};
    CFloatField fld_minitax_applied {this, "fld_minitax_applied", 0.0, 0};
    CFloatField fld_line117_T691 {this, "fld_line117_T691", 0.0, 0};
    CFloatField fld_line116_T691_2007 {this, "fld_line116_T691_2007", 0.0, 0};
    CFloatField fld_line117_T691_2006 {this, "fld_line117_T691_2006", 0.0, 0};
    CFloatField fld_line117_T691_2005 {this, "fld_line117_T691_2005", 0.0, 0};
    CFloatField fld_line117_T691_2004 {this, "fld_line117_T691_2004", 0.0, 0};
    CFloatField fld_line117_T691_2003 {this, "fld_line117_T691_2003", 0.0, 0};
    CFloatField fld_line117_T691_2002 {this, "fld_line117_T691_2002", 0.0, 0};
    CFloatField fld_line117_T691_2001 {this, "fld_line117_T691_2001", 0.0, 0};
    CFloatField fld_line117_total_prev_years {this, "fld_line117_total_prev_years", 0.0, 0};
    CFloatField fld_b4_line123_T691 {
        this, "fld_b4_line123_T691", 0.0, 0, false, FileVersion::V65738, 0};
    CFloatField fld_line123_T691 {this, "fld_line123_T691", 0.0, 0};
    CFloatField fld_b4_rate {this, "fld_b4_rate", 0.0, 0};
    CFloatField fld_rate {this, "fld_rate", 0.0, 0, true, FileVersion::V65891, 0};
    CFloatField fld_carryover_avail {this, "fld_carryover_avail", 0.0, 0};
    CFloatField fld_mj_percentage {this, "fld_mj_percentage", 0.0, 0};
    CFloatField fld_carryover_mj {this, "fld_carryover_mj", 0.0, 0};
    CFloatField fld_117FromT691_y2003_OrZero {this, "fld_117FromT691_y2003_OrZero", 0.0, 0};
    CFloatField fld_117FromT691_y2002_OrZero {this, "fld_117FromT691_y2002_OrZero", 0.0, 0};
    CFloatField fld_117FromT691_y2001_OrZero {
        this, "fld_117FromT691_y2001_OrZero", 0.0, 0, false, FileVersion::V65826, 0};
    CFloatField fld_85FromT691_y2000_OrZero {
        this, "fld_85FromT691_y2000_OrZero", 0.0, 0, false, FileVersion::V65826, 0};
    CFloatField fld_total_117_2 {this, "fld_total_117_2", 0.0, 0};
    CFloatField fld_after_total_117_2 {this, "fld_after_total_117_2", 0.0, 0};
    CFloatField fld_30_1 {this, "fld_30_1", 0.0, 0};
    CFloatField fld_124FromT691_1 {this, "fld_124FromT691_1", 0.0, 0};
    CFloatField fld_32 {this, "fld_32", 0.0, 0};
    CFloatField fld_33 {this, "fld_33", 0.0, 0};
    CFloatField fld_34 {this, "fld_34", 0.0, 0};
    CFloatField fld_rate_2 {this, "fld_rate_2", 0.0, 0};
    CFloatField fld_carry_thisyear_2 {this, "fld_carry_thisyear_2", 0.0, 0};
    CFloatField fld_carry_total_2 {this, "fld_carry_total_2", 0.0, 0};
    CFloatField fld_apply_2 {this, "fld_apply_2", 0.0, 0};
    CFloatField fld_carryover_2 {this, "fld_carryover_2", 0.0, 0};
    CFloatField fld_carryover_2_forprint {
        this, "fld_carryover_2_forprint", 0.0, 0, false, FileVersion::V65738, 0};
    CFloatField fld_from_assessment_3 {this, "fld_from_assessment_3", 0.0, 0};
    CFloatField fld_apply_3 {this, "fld_apply_3", 0.0, 0};
    CFloatField fld_42 {this, "fld_42", 0.0, 0};
    CFloatField fld_43 {this, "fld_43", 0.0, 0};
    CFloatField fld_44 {this, "fld_44", 0.0, 0};
    CFloatField fld_45 {this, "fld_45", 0.0, 0};
    CFloatField fld_46 {this, "fld_46", 0.0, 0};
    CFloatField fld_47 {this, "fld_47", 0.0, 0};
    CFloatField fld_48 {this, "fld_48", 0.0, 0};
    CFloatField fld_49 {this, "fld_49", 0.0, 0};
    CFloatField fld_50 {this, "fld_50", 0.0, 0};
    CFloatField fld_51 {this, "fld_51", 0.0, 0};
    CFloatField fld_52 {this, "fld_52", 0.0, 0};
    CFloatField fld_53 {this, "fld_53", 0.0, 0};
    CFloatField fld_54 {this, "fld_54", 0.0, 0};
    CFloatField fld_55 {this, "fld_55", 0.0, 0};
    CFloatField fld_56 {this, "fld_56", 0.0, 0};
    CFloatField fld_57 {this, "fld_57", 0.0, 0};
    CFloatField fld_57_1 {this, "fld_57_1", 0.0, 0};
    CFloatField fld_58 {this, "fld_58", 0.0, 0};
    CFloatField fld_59 {this, "fld_59", 0.0, 0};
    CFloatField fld_60 {this, "fld_60", 0.0, 0};
    CFloatField fld_61 {this, "fld_61", 0.0, 0};
    CFloatField fld_62 {this, "fld_62", 0.0, 0};
    CFloatField fld_63 {this, "fld_63", 0.0, 0};
    CFloatField fld_64 {this, "fld_64", 0.0, 0};
    CFloatField fld_65 {this, "fld_65", 0.0, 0};
    CFloatField fld_66 {this, "fld_66", 0.0, 0};
    CFloatField fld_67 {this, "fld_67", 0.0, 0};
    CFloatField fld_68 {this, "fld_68", 0.0, 0};
    CFloatField fld_69 {this, "fld_69", 0.0, 0};
};

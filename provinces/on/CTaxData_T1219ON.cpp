#include "CTaxData_T1219ON.h"

CTaxData_T1219ON::CTaxData_T1219ON()
    : CTaxData_Form(Form::T1219_ON)
{
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_5, "fld_5");
    registerField(fld_6, "fld_6");
    registerField(fld_unapplied_carryover, "fld_unapplied_carryover");
    registerField(fld_line8, "fld_line8");
    registerField(fld_line9, "fld_line9");
    registerField(fld_part2_reduce, "fld_part2_reduce");
    registerField(fld_balance, "fld_balance");
    registerField(fld_unapplied_both, "fld_unapplied_both");
    registerField(fld_part3_reduce, "fld_part3_reduce");
    registerField(fld_line14, "fld_line14");
    registerField(fld_line15, "fld_line15");
    registerField(fld_minitax_applied, "fld_minitax_applied");
    registerField(fld_line117_T691, "fld_line117_T691");
    registerField(fld_line116_T691_2007, "fld_line116_T691_2007");
    registerField(fld_line117_T691_2006, "fld_line117_T691_2006");
    registerField(fld_line117_T691_2005, "fld_line117_T691_2005");
    registerField(fld_line117_T691_2004, "fld_line117_T691_2004");
    registerField(fld_line117_T691_2003, "fld_line117_T691_2003");
    registerField(fld_line117_T691_2002, "fld_line117_T691_2002");
    registerField(fld_line117_T691_2001, "fld_line117_T691_2001");
    registerField(fld_line117_total_prev_years, "fld_line117_total_prev_years");
    registerField(fld_b4_line123_T691, "fld_b4_line123_T691");
    registerField(fld_line123_T691, "fld_line123_T691");
    registerField(fld_b4_rate, "fld_b4_rate");
    registerField(fld_rate, "fld_rate");
    registerField(fld_carryover_avail, "fld_carryover_avail");
    registerField(fld_mj_percentage, "fld_mj_percentage");
    registerField(fld_carryover_mj, "fld_carryover_mj");
    registerField(fld_117FromT691_y2003_OrZero, "fld_117FromT691_y2003_OrZero");
    registerField(fld_117FromT691_y2002_OrZero, "fld_117FromT691_y2002_OrZero");
    registerField(fld_117FromT691_y2001_OrZero, "fld_117FromT691_y2001_OrZero");
    registerField(fld_85FromT691_y2000_OrZero, "fld_85FromT691_y2000_OrZero");
    registerField(fld_total_117_2, "fld_total_117_2");
    registerField(fld_after_total_117_2, "fld_after_total_117_2");
    registerField(fld_30_1, "fld_30_1");
    registerField(fld_124FromT691_1, "fld_124FromT691_1");
    registerField(fld_32, "fld_32");
    registerField(fld_33, "fld_33");
    registerField(fld_34, "fld_34");
    registerField(fld_rate_2, "fld_rate_2");
    registerField(fld_carry_thisyear_2, "fld_carry_thisyear_2");
    registerField(fld_carry_total_2, "fld_carry_total_2");
    registerField(fld_apply_2, "fld_apply_2");
    registerField(fld_carryover_2, "fld_carryover_2");
    registerField(fld_carryover_2_forprint, "fld_carryover_2_forprint");
    registerField(fld_from_assessment_3, "fld_from_assessment_3");
    registerField(fld_apply_3, "fld_apply_3");
    registerField(fld_42, "fld_42");
    registerField(fld_43, "fld_43");
    registerField(fld_44, "fld_44");
    registerField(fld_45, "fld_45");
    registerField(fld_46, "fld_46");
    registerField(fld_47, "fld_47");
    registerField(fld_48, "fld_48");
    registerField(fld_49, "fld_49");
    registerField(fld_50, "fld_50");
    registerField(fld_51, "fld_51");
    registerField(fld_52, "fld_52");
    registerField(fld_53, "fld_53");
    registerField(fld_54, "fld_54");
    registerField(fld_55, "fld_55");
    registerField(fld_56, "fld_56");
    registerField(fld_57, "fld_57");
    registerField(fld_57_1, "fld_57_1");
    registerField(fld_58, "fld_58");
    registerField(fld_59, "fld_59");
    registerField(fld_60, "fld_60");
    registerField(fld_61, "fld_61");
    registerField(fld_62, "fld_62");
    registerField(fld_63, "fld_63");
    registerField(fld_64, "fld_64");
    registerField(fld_65, "fld_65");
    registerField(fld_66, "fld_66");
    registerField(fld_67, "fld_67");
    registerField(fld_68, "fld_68");
    registerField(fld_69, "fld_69");
}

CTaxData_T1219ON::~CTaxData_T1219ON() = default;

int CTaxData_T1219ON::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}

void CTaxData_T1219ON::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

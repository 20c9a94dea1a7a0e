#include "TaxData_Sch6.h"

TaxData_Sch6::TaxData_Sch6()
    : CTaxData_Form(Form::SCH6)
{
    registerField(fld_38100, "fld_38100");
    registerField(fld_38101, "fld_38101");
    registerField(fld_bEverMarriedAfterJune30, "fld_bEverMarriedAfterJune30");
    registerField(fld_38102, "fld_38102");
    registerField(fld_38103, "fld_38103");
    registerField(fld_38104, "fld_38104");
    registerField(fld_38105, "fld_38105");
    registerField(fld_student_13weeks, "fld_student_13weeks");
    registerField(fld_inprison, "fld_inprison");
    registerField(fld_officer, "fld_officer");
    registerField(fld_101and104, "fld_101and104");
    registerField(fld_spouse_101and104, "fld_spouse_101and104");
    registerField(fld_383, "fld_383");
    registerField(fld_384, "fld_384");
    registerField(fld_overwrite5, "fld_overwrite5");
    registerField(fld_selfemp_inc, "fld_selfemp_inc");
    registerField(fld_spouse_selfemp_inc, "fld_spouse_selfemp_inc");
    registerField(fld_385, "fld_385");
    registerField(fld_386, "fld_386");
    registerField(fld_after_385, "fld_after_385");
    registerField(fld_38108, "fld_38108");
    registerField(fld_t1con_38108, "fld_t1con_38108");
    registerField(fld_working_inc, "fld_working_inc");
    registerField(fld_236, "fld_236");
    registerField(fld_spouse_236, "fld_spouse_236");
    registerField(fld_388, "fld_388");
    registerField(fld_389, "fld_389");
    registerField(fld_213, "fld_213");
    registerField(fld_spouse_213, "fld_spouse_213");
    registerField(fld_after_213, "fld_after_213");
    registerField(fld_after_spouse_213, "fld_after_spouse_213");
    registerField(fld_117, "fld_117");
    registerField(fld_spouse_117, "fld_spouse_117");
    registerField(fld_after_117, "fld_after_117");
    registerField(fld_38110, "fld_38110");
    registerField(fld_total_family_inc, "fld_total_family_inc");
    registerField(fld_2nd_earner_exemp, "fld_2nd_earner_exemp");
    registerField(fld_adjfamily_inc, "fld_adjfamily_inc");
    registerField(fld_temp16, "fld_temp16");
    registerField(fld_baseamt_1, "fld_baseamt_1");
    registerField(fld_after_baseamt_1, "fld_after_baseamt_1");
    registerField(fld_WITB_rate1, "fld_WITB_rate1");
    registerField(fld_temp20, "fld_temp20");
    registerField(fld_temp21, "fld_temp21");
    registerField(fld_temp22, "fld_temp22");
    registerField(fld_adjfamily_inc_1, "fld_adjfamily_inc_1");
    registerField(fld_baseamt_2, "fld_baseamt_2");
    registerField(fld_after_baseamt_2, "fld_after_baseamt_2");
    registerField(fld_WITB_rate2, "fld_WITB_rate2");
    registerField(fld_temp27, "fld_temp27");
    registerField(fld_basicWITB, "fld_basicWITB");
    registerField(fld_after_385_1, "fld_after_385_1");
    registerField(fld_baseamt_3, "fld_baseamt_3");
    registerField(fld_after_baseamt_3, "fld_after_baseamt_3");
    registerField(fld_dis_rate1, "fld_dis_rate1");
    registerField(fld_after_dis_rate1, "fld_after_dis_rate1");
    registerField(fld_temp34, "fld_temp34");
    registerField(fld_adjfamily_inc_2, "fld_adjfamily_inc_2");
    registerField(fld_baseamt_4, "fld_baseamt_4");
    registerField(fld_after_baseamt_4, "fld_after_baseamt_4");
    registerField(fld_dis_rate2, "fld_dis_rate2");
    registerField(fld_after_dis_rate2, "fld_after_dis_rate2");
    registerField(fld_dis_WITB, "fld_dis_WITB");
    registerField(fld_WITB, "fld_WITB");
    registerField(fld_Line43, "fld_Line43");
    registerField(fld_38120, "fld_38120");
    registerField(fld_38121, "fld_38121");
    registerField(fld_AfterF38121, "fld_AfterF38121");
    registerField(fld_38122, "fld_38122");
    registerField(fld_AfterF38122, "fld_AfterF38122");
    registerField(fld_41500, "fld_41500");
    // Keys of earlier file versions.
    addFieldOldName("fld_38100", "fld_381");
    addFieldOldName("fld_38101", "fld_382");
    addFieldOldName("fld_38102", "fld_391");
    addFieldOldName("fld_38103", "fld_392");
    addFieldOldName("fld_38104", "fld_394");
}

TaxData_Sch6::~TaxData_Sch6() = default;

void TaxData_Sch6::setACWBAmounts(double basic, double disability)
{
    acwbPaid = basic;
    if (fld_38102.value == 0)
        fld_38120 = basic;
    if (fld_38103.value == 0)
        fld_38122 = disability;
}

int TaxData_Sch6::Calculate01()
{
    return 0;
}

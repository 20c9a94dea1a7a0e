#include "CTaxData_T1ADJ.h"

CTaxData_T1ADJ::CTaxData_T1ADJ()
    : CTaxData_Form(Form::T1ADJ)
{
    registerField(fld_Date, "fld_Date");
    registerField(fld_RepId, "fld_RepId");
    registerField(fld_TaxYear, "fld_TaxYear");
    registerField(fld_Name, "fld_Name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Line_1, "fld_Line_1");
    registerField(fld_Previous_1, "fld_Previous_1");
    registerField(fld_Revised_1, "fld_Revised_1");
    registerField(fld_Change_1, "fld_Change_1");
    registerField(fld_Line_2, "fld_Line_2");
    registerField(fld_Previous_2, "fld_Previous_2");
    registerField(fld_Revised_2, "fld_Revised_2");
    registerField(fld_Change_2, "fld_Change_2");
    registerField(fld_Line_3, "fld_Line_3");
    registerField(fld_Previous_3, "fld_Previous_3");
    registerField(fld_Revised_3, "fld_Revised_3");
    registerField(fld_Change_3, "fld_Change_3");
    registerField(fld_Line_4, "fld_Line_4");
    registerField(fld_Previous_4, "fld_Previous_4");
    registerField(fld_Revised_4, "fld_Revised_4");
    registerField(fld_Change_4, "fld_Change_4");
    registerField(fld_Line_5, "fld_Line_5");
    registerField(fld_Previous_5, "fld_Previous_5");
    registerField(fld_Revised_5, "fld_Revised_5");
    registerField(fld_Change_5, "fld_Change_5");
    registerField(fld_Explanation, "fld_Explanation");
}

int CTaxData_T1ADJ::Calculate01()
{
    fld_Change_1 = fld_Revised_1.value - fld_Previous_1.value;
    fld_Change_2 = fld_Revised_2.value - fld_Previous_2.value;
    fld_Change_3 = fld_Revised_3.value - fld_Previous_3.value;
    fld_Change_4 = fld_Revised_4.value - fld_Previous_4.value;
    fld_Change_5 = fld_Revised_5.value - fld_Previous_5.value;
    return 0;
}

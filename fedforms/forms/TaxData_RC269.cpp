#include "TaxData_RC269.h"

TaxData_RC269::TaxData_RC269()
    : CTaxData_Form(Form::RC269)
{
    registerField(fld_cpp_months, "fld_cpp_months");
    registerField(fld_cpp_earning, "fld_cpp_earning");
    registerField(fld_5118, "fld_5118");
    registerField(fld_total_earning, "fld_total_earning");
    registerField(fld_cpp_exempt, "fld_cpp_exempt");
    registerField(fld_after_exempt, "fld_after_exempt");
    registerField(fld_after_rate, "fld_after_rate");
    registerField(fld_S1_308, "fld_S1_308");
    registerField(fld_22215, "fld_22215");
    registerField(fld_after_22215, "fld_after_22215");
    registerField(fld_after_308, "fld_after_308");
    registerField(fld_5119, "fld_5119");
    registerField(fld_5120, "fld_5120");
    registerField(fld_5121, "fld_5121");
    registerField(fld_Line12PartA, "fld_Line12PartA");
    registerField(fld_Line13PartA, "fld_Line13PartA");
    registerField(fld_partB_2, "fld_partB_2");
    registerField(fld_partB_3, "fld_partB_3");
    registerField(fld_5122, "fld_5122");
    registerField(fld_partB_4, "fld_partB_4");
    registerField(fld_partB_5, "fld_partB_5");
    registerField(fld_partB_6, "fld_partB_6");
    registerField(fld_partC_1, "fld_partC_1");
    registerField(fld_purchase_limit, "fld_purchase_limit");
    registerField(fld_5123, "fld_5123");
    fld_cpp_months = 12.0;
}

TaxData_RC269::~TaxData_RC269() = default;

int TaxData_RC269::Calculate01()
{
    return 0;
}

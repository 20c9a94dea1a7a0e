#include "TaxData_CPT20_New.h"

#include "MathUtils.h"

TaxData_CPT20_New::TaxData_CPT20_New()
    : CTaxData_Form(Form::CPT20)
{
    registerField(fld_name, "fld_name");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_addr, "fld_addr");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_5, "fld_5");
    registerField(fld_6, "fld_6");
    registerField(fld_7, "fld_7");
    registerField(fld_8_a, "fld_8_a");
    registerField(fld_8, "fld_8");
    registerField(fld_Line9, "fld_Line9");
    registerField(fld_qpp_9_a, "fld_qpp_9_a");
    registerField(fld_qpp_9, "fld_qpp_9");
    registerField(fld_max_earning, "fld_max_earning");
    registerField(fld_LesserAmt, "fld_LesserAmt");
    registerField(fld_F50373, "fld_F50373");
    registerField(fld_ws_earning_elect_overwrite, "fld_ws_earning_elect_overwrite");
    registerField(fld_F50399, "fld_F50399");
    registerField(fld_emp_detail_1, "fld_emp_detail_1");
    registerField(fld_emp_type_1, "fld_emp_type_1");
    registerField(fld_t4_earning_1, "fld_t4_earning_1");
    registerField(fld_emp_earning_1, "fld_emp_earning_1");
    registerField(fld_emp_CPP_deduct_1, "fld_emp_CPP_deduct_1");
    registerField(fld_emp_QPP_deduct_1, "fld_emp_QPP_deduct_1");
    registerField(fld_emp_detail_2, "fld_emp_detail_2");
    registerField(fld_emp_type_2, "fld_emp_type_2");
    registerField(fld_t4_earning_2, "fld_t4_earning_2");
    registerField(fld_emp_earning_2, "fld_emp_earning_2");
    registerField(fld_emp_CPP_deduct_2, "fld_emp_CPP_deduct_2");
    registerField(fld_emp_QPP_deduct_2, "fld_emp_QPP_deduct_2");
    registerField(fld_emp_detail_3, "fld_emp_detail_3");
    registerField(fld_emp_type_3, "fld_emp_type_3");
    registerField(fld_t4_earning_3, "fld_t4_earning_3");
    registerField(fld_emp_earning_3, "fld_emp_earning_3");
    registerField(fld_emp_CPP_deduct_3, "fld_emp_CPP_deduct_3");
    registerField(fld_emp_QPP_deduct_3, "fld_emp_QPP_deduct_3");
    registerField(fld_emp_detail_4, "fld_emp_detail_4");
    registerField(fld_emp_type_4, "fld_emp_type_4");
    registerField(fld_t4_earning_4, "fld_t4_earning_4");
    registerField(fld_emp_earning_4, "fld_emp_earning_4");
    registerField(fld_emp_CPP_deduct_4, "fld_emp_CPP_deduct_4");
    registerField(fld_emp_QPP_deduct_4, "fld_emp_QPP_deduct_4");
    registerField(fld_emp_detail_5, "fld_emp_detail_5");
    registerField(fld_emp_type_5, "fld_emp_type_5");
    registerField(fld_t4_earning_5, "fld_t4_earning_5");
    registerField(fld_emp_earning_5, "fld_emp_earning_5");
    registerField(fld_emp_CPP_deduct_5, "fld_emp_CPP_deduct_5");
    registerField(fld_emp_QPP_deduct_5, "fld_emp_QPP_deduct_5");
    registerField(fld_emp_detail_6, "fld_emp_detail_6");
    registerField(fld_emp_type_6, "fld_emp_type_6");
    registerField(fld_t4_earning_6, "fld_t4_earning_6");
    registerField(fld_emp_earning_6, "fld_emp_earning_6");
    registerField(fld_emp_CPP_deduct_6, "fld_emp_CPP_deduct_6");
    registerField(fld_emp_QPP_deduct_6, "fld_emp_QPP_deduct_6");
    registerField(fld_t4_earning_total, "fld_t4_earning_total");
    registerField(fld_emp_earning_total, "fld_emp_earning_total");
    registerField(fld_emp_CPP_deduct_total, "fld_emp_CPP_deduct_total");
    registerField(fld_emp_QPP_deduct_total, "fld_emp_QPP_deduct_total");
    registerField(fld_reserve_detail_1, "fld_reserve_detail_1");
    registerField(fld_reserve_earning_1, "fld_reserve_earning_1");
    registerField(fld_reserve_detail_2, "fld_reserve_detail_2");
    registerField(fld_reserve_earning_2, "fld_reserve_earning_2");
    registerField(fld_reserve_detail_3, "fld_reserve_detail_3");
    registerField(fld_reserve_earning_3, "fld_reserve_earning_3");
    registerField(fld_reserve_detail_4, "fld_reserve_detail_4");
    registerField(fld_reserve_earning_4, "fld_reserve_earning_4");
    registerField(fld_reserve_earning_total, "fld_reserve_earning_total");
    registerField(fld_SignDate, "fld_SignDate");
    registerField(fld_SignPhone, "fld_SignPhone");
    addFieldOldName("fld_ws_earning_elect_overwrite", "fld_overwrite_earning_12");
    addFieldOldName("fld_F50399", "fld_earning_12");
}

TaxData_CPT20_New::~TaxData_CPT20_New() = default;

int TaxData_CPT20_New::Calculate()
{
    return 0;
}

int TaxData_CPT20_New::clearEntry()
{
    for (int n = 1; n <= 6; ++n)
        setEntryN(n, 0.0, 0.0, 0.0);
    return 0;
}

void TaxData_CPT20_New::setEntryN(int n, double t4Earnings, double cppDeducted, double qppDeducted)
{
    CFloatField *earnings[] = {&fld_t4_earning_1,
        &fld_t4_earning_2,
        &fld_t4_earning_3,
        &fld_t4_earning_4,
        &fld_t4_earning_5,
        &fld_t4_earning_6};
    CFloatField *cpp[] = {&fld_emp_CPP_deduct_1,
        &fld_emp_CPP_deduct_2,
        &fld_emp_CPP_deduct_3,
        &fld_emp_CPP_deduct_4,
        &fld_emp_CPP_deduct_5,
        &fld_emp_CPP_deduct_6};
    CFloatField *qpp[] = {&fld_emp_QPP_deduct_1,
        &fld_emp_QPP_deduct_2,
        &fld_emp_QPP_deduct_3,
        &fld_emp_QPP_deduct_4,
        &fld_emp_QPP_deduct_5,
        &fld_emp_QPP_deduct_6};
    if (n < 1 || n > 6)
        return;
    *earnings[n - 1] = t4Earnings;
    *cpp[n - 1] = cppDeducted;
    *qpp[n - 1] = qppDeducted;
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP()
{
    return isPositiveAmount(fld_F50373.value) || isPositiveAmount(fld_F50399.value);
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP()
{
    return isPositiveAmount(fld_F50399.value);
}

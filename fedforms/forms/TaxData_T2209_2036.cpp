#include "TaxData_T2209_2036.h"

#include <algorithm>

TaxData_T2209_2036::TaxData_T2209_2036()
    : CTaxData_Form(Form::T2209)
{
    registerField(fld_Country, "fld_Country");
    registerField(fld_bFromNonRealProperty, "fld_bFromNonRealProperty");
    registerField(fld_1, "fld_1");
    registerWorksheet(fld_ws431, "fld_ws431");
    registerField(fld_2a, "fld_2a");
    registerWorksheet(fld_ws433, "fld_ws433");
    registerField(fld_2c, "fld_2c");
    registerField(fld_2, "fld_2");
    registerField(fld_2b, "fld_2b");
    registerField(fld_overwrite_2b, "fld_overwrite_2b");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerWorksheet(fld_ws_434, "fld_ws_434");
    registerField(fld_5a, "fld_5a");
    registerWorksheet(fld_ws_439, "fld_ws_439");
    registerField(fld_5c, "fld_5c");
    registerField(fld_5, "fld_5");
    registerField(fld_5b, "fld_5b");
    registerField(fld_6, "fld_6");
    registerField(fld_7, "fld_7");
    registerField(fld_8a, "fld_8a");
    registerField(fld_8, "fld_8");
    registerField(fld_line10, "fld_line10");
    registerField(fld_ForeignBusiTC, "fld_ForeignBusiTC");
    registerField(fld_ForeignTC, "fld_ForeignTC");
    registerField(fld_t2036_Country, "fld_t2036_Country");
    registerField(fld_t2036_1, "fld_t2036_1");
    registerField(fld_t2036_2, "fld_t2036_2");
    registerField(fld_t2036_3, "fld_t2036_3");
    registerField(fld_t2036_4, "fld_t2036_4");
    registerField(fld_t2036_4a, "fld_t2036_4a");
    registerField(fld_t2036_4b, "fld_t2036_4b");
    registerField(fld_t2036_4c, "fld_t2036_4c");
    registerField(fld_t2036_5, "fld_t2036_5");
    // Keys of earlier file versions of the worksheets' own amounts.
    fld_ws431.addFieldOldName("fld_ws_1_other", "fld_1_other");
    fld_ws433.addFieldOldName("fld_ws_nbincome_other", "fld_nbincome_other");
    fld_ws_434.addFieldOldName("fld_ws_4_other", "fld_4_other");
}

TaxData_T2209_2036::~TaxData_T2209_2036() = default;

int TaxData_T2209_2036::Adjust15Percent()
{
    excessForeignTax = 0.0;
    return 0;
}

int TaxData_T2209_2036::Calculate01()
{
    return 0;
}

int TaxData_T2209_2036::CalculateForeignNonBusinessTaxByWorkSheet()
{
    fld_ws431.Calculate();
    fld_1 = fld_ws431.fld_nbtax_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignNonBusinessIncomeByWorkSheet()
{
    fld_ws433.Calculate();
    fld_2a = fld_ws433.fld_nbincome_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignBusinessByWorkSheet()
{
    fld_ws_434.Calculate();
    fld_4 = std::max(0.0, fld_ws_434.fld_ws_434.value);
    fld_ws_439.Calculate();
    fld_5a = std::max(0.0, fld_ws_439.fld_ws_439.value);
    return 0;
}

#include "TaxData_SK_Sch12.h"

#include "ProvincialPages.h"
#include "TaxForm_SK_Sch12_tab1.h"

#include <algorithm>

TaxData_SK_Sch12::TaxData_SK_Sch12()
    : CTaxData_Form(Form::SK_S12)
{
    RenovationExpense::registerRows(*this, fld_rows, Rows);
    registerField(fld_TotalAmount, "fld_TotalAmount");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_RenoExpense, "fld_RenoExpense");
    registerField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    registerField(fld_addr1, "fld_addr1");
    registerField(fld_addr2, "fld_addr2");
    registerField(fld_addr3, "fld_addr3");
}

TaxData_SK_Sch12::~TaxData_SK_Sch12() = default;

int TaxData_SK_Sch12::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_SK_Sch12_tab1>(makers, this);
}

int TaxData_SK_Sch12::Calculate01()
{
    constexpr double expenseMaximum = 10000.0;
    constexpr double baseAmount = 1000.0;
    const double total = RenovationExpense::total(fld_rows, Rows);
    fld_TotalAmount = std::clamp(total, 0.0, expenseMaximum);
    fld_3 = std::max(fld_TotalAmount.value - baseAmount, 0.0);
    fld_RenoExpense = std::max(fld_3.value - fld_4.value, 0.0);
    return 0;
}

void TaxData_SK_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

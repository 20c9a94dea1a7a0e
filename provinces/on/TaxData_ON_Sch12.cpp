#include "TaxData_ON_Sch12.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_Sch12_tab1.h"

#include <algorithm>

TaxData_ON_Sch12::TaxData_ON_Sch12()
    : CTaxData_Form(Form::ON_S12)
{
    RenovationExpense::registerRows(*this, m_rows, RowCount);
    registerField(fld_TotalAmount, "fld_TotalAmount");
    registerField(fld_AmtGovAssistant, "fld_AmtGovAssistant");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_RenoExpense, "fld_RenoExpense");
    registerField(fld_6089, "fld_6089");
    registerField(fld_AddrF6089, "fld_AddrF6089");
    registerField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    registerField(fld_addr, "fld_addr");
}

TaxData_ON_Sch12::~TaxData_ON_Sch12() = default;

int TaxData_ON_Sch12::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_ON_Sch12_tab1>(makers, this);
}

int TaxData_ON_Sch12::Calculate()
{
    fld_TotalAmount = RenovationExpense::total(m_rows, RowCount);
    fld_3 = RenovationExpense::eligibleAfterAssistance(
        fld_TotalAmount.value, fld_AmtGovAssistant.value);
    fld_RenoExpense = std::max(fld_3.value - fld_4.value, 0.0);
    return 0;
}

void TaxData_ON_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    constexpr int ticked = 1;
    if (fld_6089.IsChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, ticked, param);
}

#include "TaxData_ON_Sch12.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_ON_Sch12_tab1.h"

#include <algorithm>
#include <string>

TaxData_ON_Sch12::TaxData_ON_Sch12()
    : CTaxData_Form(Form::ON_S12)
{
    for (int row = 0; row < RowCount; ++row) {
        Expense &e = m_rows[row];
        const std::string n = std::to_string(row + 1);
        registerField(e.date, ("fld_date_" + n).c_str());
        registerField(e.supplier, ("fld_SupplierName_" + n).c_str());
        registerField(e.gstNumber, ("fld_GSTNumber_" + n).c_str());
        registerField(e.description, ("fld_Desc_" + n).c_str());
        registerField(e.amount, ("fld_Amount_" + n).c_str());
    }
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
    double total = 0.0;
    for (const Expense &e : m_rows)
        total += e.amount.value;
    fld_TotalAmount = total;
    fld_3 = std::clamp(fld_TotalAmount.value - fld_AmtGovAssistant.value, 0.0, 10000.0);
    fld_RenoExpense = std::max(fld_3.value - fld_4.value, 0.0);
    return 0;
}

void TaxData_ON_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    constexpr int ticked = 1;
    if (fld_6089.IsChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, ticked, param);
}

#include "TaxData_NS_Credit.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_NS_Credit_tab1.h"

#include <algorithm>
#include <string>

TaxData_NS_Credit::TaxData_NS_Credit()
    : CTaxData_Form(Form::NS479)
{
    registerField(fld_ws_b62400, "fld_ws_b62400");
    registerField(fld_62400, "fld_62400");
    // Each row registers name and columns B to F, rows 1 to 6 in turn.
    for (int i = 0; i < ChildRows; ++i) {
        const ChildRow row = childRow(i);
        const std::string n = std::to_string(i + 1);
        registerField(*row.name, ("fld_ChildName_" + n).c_str());
        registerField(*row.expenses, ("fld_ElgblExp_" + n).c_str());
        registerField(*row.assistance, ("fld_Assistance_" + n).c_str());
        registerField(*row.net, ("fld_NetExp_" + n).c_str());
        registerField(*row.claimedByOthers, ("fld_ExpRptOthers_" + n).c_str());
        registerField(*row.amount, ("fld_AmtF_" + n).c_str());
    }
    registerField(fld_62410, "fld_62410");
    registerField(fld_SportCredit, "fld_SportCredit");
    registerField(fld_TotalCredit, "fld_TotalCredit");
}

TaxData_NS_Credit::~TaxData_NS_Credit() = default;

TaxData_NS_Credit::ChildRow TaxData_NS_Credit::childRow(int index0)
{
    const ChildRow rows[ChildRows] = {{&fld_ChildName_1,
                                          &fld_ElgblExp_1,
                                          &fld_Assistance_1,
                                          &fld_NetExp_1,
                                          &fld_ExpRptOthers_1,
                                          &fld_AmtF_1},
        {&fld_ChildName_2,
            &fld_ElgblExp_2,
            &fld_Assistance_2,
            &fld_NetExp_2,
            &fld_ExpRptOthers_2,
            &fld_AmtF_2},
        {&fld_ChildName_3,
            &fld_ElgblExp_3,
            &fld_Assistance_3,
            &fld_NetExp_3,
            &fld_ExpRptOthers_3,
            &fld_AmtF_3},
        {&fld_ChildName_4,
            &fld_ElgblExp_4,
            &fld_Assistance_4,
            &fld_NetExp_4,
            &fld_ExpRptOthers_4,
            &fld_AmtF_4},
        {&fld_ChildName_5,
            &fld_ElgblExp_5,
            &fld_Assistance_5,
            &fld_NetExp_5,
            &fld_ExpRptOthers_5,
            &fld_AmtF_5},
        {&fld_ChildName_6,
            &fld_ElgblExp_6,
            &fld_Assistance_6,
            &fld_NetExp_6,
            &fld_ExpRptOthers_6,
            &fld_AmtF_6}};
    return rows[std::clamp(index0, 0, ChildRows - 1)];
}

int TaxData_NS_Credit::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_NS_Credit_tab1>(makers, this);
}

long TaxData_NS_Credit::Calculate01()
{
    const bool novaScotia = getMainTaxProvince() == Province::NS;
    if (m_bBankrupt || !novaScotia) {
        fld_ws_b62400.value = 0;
        fld_62400.value = 0.0;
    } else {
        fld_62400.value = fld_ws_b62400.IsChecked() ? 500.0 : 0.0;
    }

    double total = 0.0;
    for (int i = 0; i < ChildRows; ++i) {
        const ChildRow row = childRow(i);
        // Column D is capped at 500 but may stay negative; column F never is.
        row.net->value = std::min(row.expenses->value - row.assistance->value, 500.0);
        row.amount->value = std::max(row.net->value - row.claimedByOthers->value, 0.0);
        total += row.amount->value;
    }
    fld_62410.value = total;
    if (novaScotia) {
        fld_SportCredit = 0.0879 * fld_62410.value;
    } else {
        fld_62410.value = 0.0;
        fld_SportCredit.value = 0.0;
    }
    fld_TotalCredit = fld_62400.value + fld_SportCredit.value;
    return 0;
}

void TaxData_NS_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(62400, fld_62400, param);
    NETFILE_DOLLAR_FIELD_Func(62410, fld_62410, param);
}

#include "CTaxData_T1221.h"

#include "ProvincialPages.h"
#include "TaxForm_T1221_tab1.h"
#include <string>

CTaxData_T1221::CTaxData_T1221()
    : CTaxData_Form(Form::T1221)
{ }

void CTaxData_T1221::registerRows()
{
    for (int row = 0; row < RowCount; ++row) {
        const std::string n = std::to_string(row + 1);
        registerField(m_rows[row].id, ("fld_id_" + n).c_str());
        registerField(m_rows[row].expenses, ("fld_exp_" + n).c_str());
    }
}

CTaxData_T1221::~CTaxData_T1221() = default;

int CTaxData_T1221::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1221_tab1>(makers, this);
}

int CTaxData_T1221::Calculate01()
{
    double total = 0.0;
    for (const Row &row : m_rows)
        total += row.expenses.value;
    fld_exp_total = total;
    return 0;
}

int CTaxData_T1221::Validate(unsigned char, std::list<CString> &messages)
{
    if (getMainTaxProvince() == Province::ON)
        return 0;
    messages.push_back(CString("This tax form or schedule can not be used if the tax payer's year "
                               "end residence is not Ontario."));
    return 1;
}

void CTaxData_T1221::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

#include "TaxData_YT_Sch14.h"

#include "NetfileWriters.h"
#include "ProvincialPages.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"

#include <QString>

#include <algorithm>
#include <string>

double TaxData_YT_Sch14::AssetRow::calculate()
{
    c6 = ucc.value + cca.value;
    c7 = c2.value / 100.0 * c6.value * c3.value;
    return c7.value;
}

TaxData_YT_Sch14::TaxData_YT_Sch14()
    : CTaxData_Form(Form::YT_S14)
{
    fld_mining_rebatefactor.setNDecimalsToSave(FactorDecimals);
    fld_asset_rebatefactor.setNDecimalsToSave(FactorDecimals);
}

TaxData_YT_Sch14::~TaxData_YT_Sch14() = default;

void TaxData_YT_Sch14::registerRows(AssetRow (&rows)[AssetRows], const char *prefix)
{
    for (int i = 0; i < AssetRows; ++i)
        registerRow(rows[i], prefix, i + 1);
}

void TaxData_YT_Sch14::registerRow(AssetRow &row, const char *prefix, int number)
{
    const std::string end = "_" + std::to_string(number);
    const std::pair<CField *, const char *> columns[] = {{&row.c1, "c1"},
        {&row.c2, "c2"},
        {&row.c3, "c3"},
        {&row.ucc, "ucc"},
        {&row.cca, "cca"},
        {&row.c6, "c6"},
        {&row.c7, "c7"}};
    for (const auto &[field, part] : columns)
        registerField(*field, (prefix + std::string(part) + end).c_str());
}

int TaxData_YT_Sch14::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_YT_Sch14_tab1, TaxForm_YT_Sch14_tab2>(makers, this);
}

bool TaxData_YT_Sch14::isYukon() const
{
    return getMainTaxProvince() == Province::YT;
}

int TaxData_YT_Sch14::Validate(unsigned char, std::list<CString> &messages)
{
    if (!isYukon() || fld_b63790.value >= 0)
        return 0;
    messages.push_back(CString(QStringLiteral("Please choose an option for %1.")
                                   .arg(QStringLiteral("field 63790 on page 1"))));
    return 1;
}

void TaxData_YT_Sch14::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (!isYukon())
        return;
    // Yes is 1; no and an unanswered question are 2.
    NETFILE_NUMERIC_VALUE_Func(63790, fld_b63790.value == 0 ? 1.0 : 2.0, param);
}

int TaxData_YT_Sch14::Calculate01()
{
    double mining = 0.0;
    for (AssetRow &row : m_mining)
        mining += row.calculate();
    fld_mining_sum = mining;
    fld_mining_line3 = fld_mining_sum.value * fld_mining_adjfactor.value;
    fld_mining_egbl = fld_mining_line3.value + fld_mining_ptnr.value;
    fld_F63856 = fld_mining_egbl.value * fld_mining_rebatefactor.value;

    double general = 0.0;
    for (AssetRow &row : m_general)
        general += row.calculate();
    fld_asset_sum = general;
    fld_asset_totalegbl = fld_asset_sum.value + fld_asset_ptnr.value;
    fld_mining_egbl1 = fld_mining_egbl.value;
    fld_asset_netegbl = fld_asset_totalegbl.value - fld_mining_egbl1.value;
    fld_F63855 = fld_asset_netegbl.value * fld_asset_rebatefactor.value;

    // A rebate is never negative: a general total below the mining total leaves no general
    // rebate rather than lowering the other Yukon credits.
    fld_F63856.value = std::max(fld_F63856.value, 0.0);
    fld_F63855.value = std::max(fld_F63855.value, 0.0);
    if (!isYukon()) {
        fld_F63856 = 0.0;
        fld_F63855 = 0.0;
    }
    return 0;
}

#include "TaxData_SK_Sch2.h"

#include "ProvincialPages.h"
#include "SKYear.h"
#include "TaxForm_SK_Sch2_tab1.h"

TaxData_SK_Sch2::TaxData_SK_Sch2()
    : ProvincialSch2Data(Form::SK_S2, Province::SK, SKYear.row)
{
    setLines({&fld_5902,
        {{&fld_5901, 5821}, {&fld_5903, 5822}},
        &fld_5905,
        &fld_5907,
        nullptr,
        &fld_7,
        &fld_SpTaxInc,
        {5824, 5824269, 5828, 5832, 5829}});
}

TaxData_SK_Sch2::~TaxData_SK_Sch2() = default;

int TaxData_SK_Sch2::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_SK_Sch2_tab1>(makers, this);
}

void TaxData_SK_Sch2::capOwnLines()
{
    // In a coupled return line 59030 came from the spouse's own return.
    if (!m_bSpouseAgeNotUnder65)
        fld_5903.value = 0.0;
    else if (!isCoupledReturn())
        capTypedAgeAmount(fld_5903, fld_overwrite_5903.IsChecked(), SKYear.seniorSupplement);
}

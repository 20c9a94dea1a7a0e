#include "TaxData_MB_Sch2.h"

#include "MBYear2023.h"
#include "ProvincialPages.h"
#include "TaxForm_MB_Sch2_tab1.h"

TaxData_MB_Sch2::TaxData_MB_Sch2()
    : ProvincialSch2Data(Form::MB_S2, Province::MB, MBYear2023)
{
    setLines({&fld_1,
        {},
        &fld_2,
        &fld_3,
        &fld_4,
        &fld_5,
        &fld_6,
        {5824, 5824269, 5828, 5832, 5829, 5830, 5845, 5839, 5841, 5833}});
}

TaxData_MB_Sch2::~TaxData_MB_Sch2() = default;

int TaxData_MB_Sch2::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_MB_Sch2_tab1>(makers, this);
}

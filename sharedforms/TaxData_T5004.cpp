#include "TaxData_T5004.h"

#include "NetfileWriters.h"
#include "TaxForm_T5004_tab1.h"

TaxData_T5004::TaxData_T5004()
    : CTaxData_Form(Form::T5004)
{ }

int TaxData_T5004::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T5004_tab1(1, this, owner));
    return 1;
}

int TaxData_T5004::Calculate01()
{
    double claimed = 0.0;
    for (const ShelterRow &shelter : fld_shelter_rows)
        claimed += shelter.claim.value;
    fld_6765 = claimed;
    return 0;
}

void TaxData_T5004::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(67650, fld_6765, param);
}

#include "TaxData_T2017New.h"

TaxData_T2017New::TaxData_T2017New()
    : CTaxData_Form(Form::T2017)
{
    registerField(fld_66815, "fld_66815");
    registerField(fld_6684, "fld_6684");
    registerField(fld_after_6684, "fld_after_6684");
    registerField(fld_66843, "fld_66843");
    registerField(fld_66844, "fld_66844");
    registerField(fld_B1, "fld_B1");
    registerField(fld_LineC, "fld_LineC");
    registerField(fld_66848, "fld_66848");
    registerField(fld_66883, "fld_66883");
    registerField(fld_6685, "fld_6685");
    registerField(fld_LineE, "fld_LineE");
    registerField(fld_Line12, "fld_Line12");
    registerField(fld_66905, "fld_66905");
    registerField(fld_Line14, "fld_Line14");
    registerField(fld_6691, "fld_6691");
    registerField(fld_6692, "fld_6692");
    registerField(fld_tempG, "fld_tempG");
    registerField(fld_6696, "fld_6696");
    registerField(fld_6699, "fld_6699");
    registerField(fld_LineH, "fld_LineH");
    registerField(fld_LineI, "fld_LineI");
    registerField(fld_LineI_print, "fld_LineI_print");
    registerField(fld_6703, "fld_6703");
    registerField(fld_6706, "fld_6706");
}

TaxData_T2017New::~TaxData_T2017New() = default;

int TaxData_T2017New::Calculate01()
{
    return 0;
}

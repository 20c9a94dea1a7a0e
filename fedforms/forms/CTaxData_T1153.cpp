#include "CTaxData_T1153.h"

CTaxData_T1153::CTaxData_T1153()
    : CTaxData_Form(Form::T1153)
{
    registerField(fld_busi_name, "fld_busi_name");
    registerField(fld_discountercode, "fld_discountercode");
    registerField(fld_busi_addr, "fld_busi_addr");
    registerField(fld_efilenum, "fld_efilenum");
    registerField(fld_busi_city, "fld_busi_city");
    registerField(fld_busi_prov, "fld_busi_prov");
    registerField(fld_busi_postcode, "fld_busi_postcode");
    registerField(fld_client_name, "fld_client_name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_client_addr, "fld_client_addr");
    registerField(fld_DOB, "fld_DOB");
    registerField(fld_client_city, "fld_client_city");
    registerField(fld_client_prov, "fld_client_prov");
    registerField(fld_client_postcode, "fld_client_postcode");
    registerField(fld_retyear, "fld_retyear");
}

CTaxData_T1153::~CTaxData_T1153() = default;

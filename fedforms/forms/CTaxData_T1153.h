#pragma once

#include "CDateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T1153: the business and its client, the taxpayer, for one return year.
class CTaxData_T1153 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1153();
    ~CTaxData_T1153() override;

    CStringField fld_busi_name {this, "fld_busi_name", FieldOptions().maxLength(160)};
    CStringField fld_discountercode {this, "fld_discountercode", FieldOptions().maxLength(20)};
    CStringField fld_busi_addr {this, "fld_busi_addr", FieldOptions().maxLength(160)};
    CStringField fld_efilenum {this, "fld_efilenum", FieldOptions().maxLength(20)};
    CStringField fld_busi_city {this, "fld_busi_city", FieldOptions().maxLength(80)};
    CStringField fld_busi_prov {this, "fld_busi_prov", FieldOptions().maxLength(30)};
    CStringField fld_busi_postcode {this, "fld_busi_postcode", FieldOptions().maxLength(10)};
    CStringField fld_client_name {this, "fld_client_name", FieldOptions().maxLength(160)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().defaultText("000000000").maxLength(20)};
    CStringField fld_client_addr {this, "fld_client_addr", FieldOptions().maxLength(160)};
    CDateField fld_DOB {this, "fld_DOB"};
    CStringField fld_client_city {this, "fld_client_city", FieldOptions().maxLength(80)};
    CStringField fld_client_prov {this, "fld_client_prov", FieldOptions().maxLength(30)};
    CStringField fld_client_postcode {this, "fld_client_postcode", FieldOptions().maxLength(10)};
    CStringField fld_retyear {this, "fld_retyear", FieldOptions().maxLength(20)};
};

#include "TaxData_T2039.h"

TaxData_T2039::TaxData_T2039()
    : CTaxData_Form(Form::T2039)
{
    registerField(fld_LocationAddress, "fld_LocationAddress");
    registerField(fld_QualifyingExpenditures, "fld_QualifyingExpenditures");
    registerField(fld_PartnershipShare, "fld_PartnershipShare");
    registerField(fld_CreditClaimed, "fld_CreditClaimed");
}

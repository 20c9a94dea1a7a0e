#include "TaxData_T1248SchD.h"

TaxData_T1248SchD::TaxData_T1248SchD()
    : CTaxData_Form(Form::T1248_SCHD)
{
    registerField(fld_iResidencyType, "fld_iResidencyType");
    registerField(fld_CountryOfResidence, "fld_CountryOfResidence");
    registerField(fld_DateOfDeparture, "fld_DateOfDeparture");
    registerField(fld_DateOfEntry, "fld_DateOfEntry");
    registerField(fld_Explanation, "fld_Explanation");
}

bool TaxData_T1248SchD::isFactualResident() const
{
    return fld_iResidencyType.value == FactualResident;
}

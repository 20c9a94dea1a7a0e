#pragma once

#include "TaxData_T1135New.h"

// A T1135 of an individual that passes validation: identification, address and a Part A with
// funds held in the United States.
inline TaxData_T1135New &fillSampleT1135(
    TaxData_T1135New &form, const char *firstName = "Ann", const char *lastName = "Lee")
{
    form.fld_FirstName = firstName;
    form.fld_LastName = lastName;
    form.fld_SIN = "130692544";
    form.fld_Address = "1 Main St";
    form.fld_City = "Paris";
    form.fld_Prov = "ON";
    form.fld_PostalCode = "K1A0B1";
    form.fld_bFundsAbroad = 1;
    form.fld_PartACountries[0] = "USA";
    return form;
}

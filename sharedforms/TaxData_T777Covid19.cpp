#include "TaxData_T777Covid19.h"

TaxData_T777Covid19::TaxData_T777Covid19()
    : CTaxData_Form(Form::T777S)
{
    registerField(fld_EmployerName, "fld_EmployerName");
    registerField(fld_DaysWorkedAtHome, "fld_DaysWorkedAtHome");
    registerField(fld_WorkSpacePercent, "fld_WorkSpacePercent");
    registerField(fld_Electricity, "fld_Electricity");
    registerField(fld_Heating, "fld_Heating");
    registerField(fld_Water, "fld_Water");
    registerField(fld_Maintenance, "fld_Maintenance");
    registerField(fld_Rent, "fld_Rent");
    registerField(fld_OfficeSupplies, "fld_OfficeSupplies");
    registerField(fld_PhoneExpenses, "fld_PhoneExpenses");
    registerField(fld_TotalClaimed, "fld_TotalClaimed");
}

void TaxData_T777Covid19::GetDisplayName(CString &name)
{
    name = fld_EmployerName.GetTrimedString();
}

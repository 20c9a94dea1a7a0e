#include "TaxData_T1044.h"

TaxData_T1044::TaxData_T1044()
    : CTaxData_Form(Form::T1044)
{
    registerField(fld_OrganizationName, "fld_OrganizationName");
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_FiscalPeriodEnd, "fld_FiscalPeriodEnd");
    registerField(fld_TotalRevenue, "fld_TotalRevenue");
    registerField(fld_TotalExpenses, "fld_TotalExpenses");
    registerField(fld_TotalAssets, "fld_TotalAssets");
    registerField(fld_TotalLiabilities, "fld_TotalLiabilities");
}

#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form T1044, non-profit organization information return; kept in the return as entered.
class TaxData_T1044 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1044();

    CStringField fld_OrganizationName {this, "fld_OrganizationName", FieldOptions().maxLength(80)};
    CStringField fld_BusinessNumber {this, "fld_BusinessNumber", FieldOptions().maxLength(15)};
    CDateField fld_FiscalPeriodEnd {this, "fld_FiscalPeriodEnd"};
    CFloatField fld_TotalRevenue {this, "fld_TotalRevenue"};
    CFloatField fld_TotalExpenses {this, "fld_TotalExpenses"};
    CFloatField fld_TotalAssets {this, "fld_TotalAssets"};
    CFloatField fld_TotalLiabilities {this, "fld_TotalLiabilities"};
};

#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form T777S, employment expenses for working at home (detailed method); kept in the return as
// entered, with no calculation.
class TaxData_T777Covid19 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T777Covid19();

    void GetDisplayName(CString &name) override;

    CStringField fld_EmployerName {this, "fld_EmployerName", FieldOptions().maxLength(80)};
    CIntField fld_DaysWorkedAtHome {this, "fld_DaysWorkedAtHome"};
    CPercentField fld_WorkSpacePercent {this, "fld_WorkSpacePercent"};
    CFloatField fld_Electricity {this, "fld_Electricity"};
    CFloatField fld_Heating {this, "fld_Heating"};
    CFloatField fld_Water {this, "fld_Water"};
    CFloatField fld_Maintenance {this, "fld_Maintenance"};
    CFloatField fld_Rent {this, "fld_Rent"};
    CFloatField fld_OfficeSupplies {this, "fld_OfficeSupplies"};
    CFloatField fld_PhoneExpenses {this, "fld_PhoneExpenses"};
    CFloatField fld_TotalClaimed {this, "fld_TotalClaimed"};
};

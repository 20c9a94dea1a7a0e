#pragma once

#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// Form T1-ADJ, T1 adjustment request: up to five lines with their previous and revised amounts.
class CTaxData_T1ADJ : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1ADJ();

    int Calculate01();

    // Set when the form is created.
    CDateTimeField fld_Date {this, "fld_Date"};
    // Handed in by the return model: representative (e-filer number), tax year, "last, first"
    // and SIN.
    CStringField fld_RepId {this, "fld_RepId", FieldOptions().maxLength(20)};
    CStringField fld_TaxYear {this, "fld_TaxYear", FieldOptions().maxLength(4)};
    CStringField fld_Name {this, "fld_Name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    // One change: line number, previous amount, revised amount, and the change (revised less
    // previous), stored as "fld_<column>_<row>".
    struct ChangeRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField line {this, "Line", FieldOptions().maxLength(10)};
        CFloatField previous {this, "Previous"};
        CFloatField revised {this, "Revised"};
        CFloatField change {this, "Change", FieldOptions().noEntry().calculated()};
    };
    FieldRows<ChangeRow, 5> fld_changes {this, "fld"};
    CStringField fld_Explanation {this, "fld_Explanation", FieldOptions().maxLength(400)};
};

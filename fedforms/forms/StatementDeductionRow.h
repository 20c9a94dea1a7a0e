#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "FieldRow.h"

// One row of the partnership's other deductions (what it is and the amount) of the business,
// professional, farming and fishing statements. Stored as "fld_deduct_partnership_spec_<row>"
// and "fld_deduct_partnership_<row>".
struct StatementDeductionRow : FieldRow
{
    using FieldRow::FieldRow;
    CStringField partnership_spec {this, "partnership_spec", FieldOptions().maxLength(80)};
    CFloatField partnership {this, "partnership"};
};

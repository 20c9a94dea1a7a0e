#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "FieldRow.h"

// One co-owner or partner row of the business, professional, farming and fishing statements.
// Stored as "fld_coowner_<column>_<row>".
struct StatementCoOwnerRow : FieldRow
{
    using FieldRow::FieldRow;
    CStringField name {this, "name", FieldOptions().maxLength(40)};
    CStringField lastname {this, "lastname", FieldOptions().maxLength(40)};
    CIntField iprov {this, "iprov"};
    CStringField postcode {this, "postcode", FieldOptions().maxLength(6)};
    CStringField addr {this, "addr", FieldOptions().maxLength(80)};
    CFloatField netincome {this, "netincome"};
    CPercentField percent {
        this, "percent", TypedHold::percentage(), FieldOptions().attr(FieldAttr::Keep)};
};

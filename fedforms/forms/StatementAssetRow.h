#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "FieldRow.h"

// One row of the asset areas of the income statements (equipment and building additions and
// dispositions): the class, the property's details, its cost or proceeds, the personal part and
// the business part. Stored as "<area>_1_<row>" to "<area>_5_<row>".
struct StatementAssetRow : FieldRow
{
    using FieldRow::FieldRow;
    CFloatField classNumber {this, "1"};
    CStringField details {this, "2", FieldOptions().maxLength(80)};
    CFloatField amount {this, "3"};
    CFloatField personalPart {this, "4"};
    CFloatField businessPart {this, "5"};
};

#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "OwnWorksheet.h"

// A small worksheet and form with one field of every kind, for the record tests.
class SampleWorksheet : public CWSBaseData
{
public:
    SampleWorksheet()
    {
        registerField(fld_claim, "fld_claim");
        registerField(fld_amount, "fld_amount");
    }

    CBoolField fld_claim;
    CFloatField fld_amount {};
};

class SampleForm : public CTaxData_Form
{
public:
    SampleForm()
        : CTaxData_Form(42)
    {
        registerField(fld_count, "fld_count");
        registerField(fld_10100, "fld_10100");
        registerField(fld_name, "fld_name");
        registerField(fld_date, "fld_date");
        registerField(fld_rate, "fld_rate");
        registerField(fld_kept, "fld_kept");
        registerField(fld_flag, "fld_flag");
        registerField(fld_later, "fld_later");
        registerField(fld_retired, "fld_retired");
        addFieldOldName("fld_10100", "fld_101");
    }

    CIntField fld_count {FieldOptions().defaultValue(-1)};
    CFloatField fld_10100 {FieldOptions().code(10100)};
    CStringField fld_name {FieldOptions().maxLength(18)};
    CDateField fld_date {};
    CPercentField fld_rate {};
    CFloatField fld_kept {FieldOptions().attr(FieldAttr::Keep)};
    CBoolField fld_flag {};
    // Added to the file in a later version: older records leave it at its default.
    CFloatField fld_later {FieldOptions().storedSince(65600).defaultValue(5.0)};
    // Stored only by versions 65537..65730.
    CFloatField fld_retired {FieldOptions().storedSince(65537).storedUntil(65730)};
    OwnWorksheet<SampleWorksheet> ws {this, "fld_ws_sample"};
};

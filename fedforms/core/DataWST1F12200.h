#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Line 12200: net partnership income of up to four partnerships.
class DataWST1F12200 : public CWSBaseData
{
public:
    DataWST1F12200();

    int Calculate() override;

    CStringField fld_partnership_specify_1 {
        this, "fld_partnership_specify_1", FieldOptions().maxLength(80)};
    CFloatField fld_partnership_1 {this, "fld_partnership_1", FieldOptions().calculated()};
    CStringField fld_partnership_specify_2 {
        this, "fld_partnership_specify_2", FieldOptions().maxLength(80)};
    CFloatField fld_partnership_2 {this, "fld_partnership_2"};
    CStringField fld_partnership_specify_3 {
        this, "fld_partnership_specify_3", FieldOptions().maxLength(80)};
    CFloatField fld_partnership_3 {this, "fld_partnership_3"};
    CStringField fld_partnership_specify_4 {
        this, "fld_partnership_specify_4", FieldOptions().maxLength(80)};
    CFloatField fld_partnership_4 {this, "fld_partnership_4"};
    CFloatField fld_ws_12200 {this, "fld_ws_12200", FieldOptions().calculated()};
    CBoolField fld_review_122 {this, "fld_review_122"};
    CFloatField fld_122_6784 {this, "fld_122_6784"};
    CFloatField fld_122_6765 {this, "fld_122_6765"};
    CFloatField fld_122_5354 {this, "fld_122_5354"};
    CIntField fld_5330 {this, "fld_5330", FieldOptions().code(5330).defaultValue(-1)};
    // Stored from version 66087 on, after the fields before it: the foreign business income (or
    // loss, below 0) of partnerships abroad among the rows above, which a true non-resident's
    // return reports on Schedule A only; filled by the calculation.
    CFloatField fld_partnership_foreign {this,
        "fld_partnership_foreign",
        FieldOptions().calculated().storedSince(FileVersion::V66087)};
};

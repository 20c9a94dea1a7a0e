#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

// A provincial Schedule 11 that only carries unused amounts of earlier years forward, numbered
// 1, 7 to 10 and 14 to 16 as the form is (Ontario, Saskatchewan). The manager fills line 7 and
// line 8 before Calculate01; the province names its form id and its pages.
class ProvincialCarriedSch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    explicit ProvincialCarriedSch11(ENUMTYPE_FORM formId);
    ~ProvincialCarriedSch11() override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
};

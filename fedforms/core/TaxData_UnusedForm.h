#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

// Receives the records of retired forms (ids 2, 151 and 166) so that old return files load.
class TaxData_UnusedForm : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_UnusedForm();
    ~TaxData_UnusedForm() override;

    CIntField fld_separate90_notused {
        this, "fld_separate90_notused", FieldOptions().defaultValue(-1)};
    CIntField fld_prison90 {this, "fld_prison90", FieldOptions().defaultValue(-1)};
    CIntField fld_child18 {this, "fld_child18", FieldOptions().defaultValue(-1)};
    CFloatField fld_Tax46 {this, "fld_Tax46", FieldOptions().calculated()};
    CFloatField fld_Tax46_spouse {this, "fld_Tax46_spouse"};
    CFloatField fld_NonRefCredit {this, "fld_NonRefCredit", FieldOptions().calculated()};
    CFloatField fld_NonRefCredit_spouse {
        this, "fld_NonRefCredit_spouse", FieldOptions().code(496).extra(1)};
};

#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "EFilerIdentification.h"

// Form T185, the electronic filer's form for a return it files. Like the T183 it holds no e-filer
// password.
class TaxData_T185 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T185();

    int Calculate() override;

    // The preparer, from the settings, then the identification handed in by the return model.
    EFilerIdentification fld_filer {this};
    // The amount (the balance owing, line 48500, unless the user overrides it).
    CFloatField fld_Amount {this, "fld_Amount"};
    CBoolField fld_bAmountOverride {this, "fld_bAmountOverride"};
};

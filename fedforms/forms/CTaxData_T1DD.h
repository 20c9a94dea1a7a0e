#pragma once

#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T1DD: direct deposit request.
class CTaxData_T1DD : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1DD();
    ~CTaxData_T1DD() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Trims blanks around the bank numbers. The numbers reach the filing data through the T1's
    // copies, so the form writes no barcode lines of its own.
    int Calculate01();

    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(160)};
    CStringField fld_pobox {this, "fld_pobox", FieldOptions().maxLength(40)};
    CStringField fld_city {this, "fld_city", FieldOptions().maxLength(60)};
    CIntField fld_prov {this, "fld_prov"};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(12)};
    CStringField fld_460 {this, "fld_460", FieldOptions().code(460).maxLength(10)};
    CStringField fld_461 {this, "fld_461", FieldOptions().code(461).maxLength(10)};
    CStringField fld_462 {this, "fld_462", FieldOptions().code(462).maxLength(20)};
};

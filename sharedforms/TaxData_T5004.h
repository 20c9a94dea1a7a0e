#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

#include <list>

class BaseTaxPage;
class QWidget;

struct NetfileGenObjParamStru;

// Form T5004, claim for tax shelter loss or deduction; its total is field 67650.
class TaxData_T5004 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T5004();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Handed in by the return model.
    CStringField fld_Name {this, "fld_Name", FieldOptions().maxLength(80)};
    CStringField fld_Address {this, "fld_Address", FieldOptions().maxLength(200)};
    // One tax shelter: identification number, name and the loss or deduction claimed.
    struct ShelterRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField id {this, "ShelterId", FieldOptions().maxLength(20)};
        CStringField name {this, "ShelterName", FieldOptions().maxLength(80)};
        CFloatField claim {this, "Claim"};
    };
    FieldRows<ShelterRow, 3> fld_shelter_rows {this, "fld"};
    // Total claimed (field 67650).
    CFloatField fld_6765 {this, "fld_6765", FieldOptions().code(67650).noEntry().calculated()};
};

#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form RC71, statement of discounting transaction: the discounter who buys the client's refund.
class CTaxData_RC71 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_RC71();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    int Calculate01();

    // The discounter, from the preparer settings: business name, discounter code (its
    // identifier), address and telephone.
    CStringField fld_DiscounterName {this, "fld_DiscounterName", FieldOptions().maxLength(80)};
    CStringField fld_DiscounterCode {this, "fld_DiscounterCode", FieldOptions().maxLength(20)};
    CStringField fld_DiscounterAddress {
        this, "fld_DiscounterAddress", FieldOptions().maxLength(200)};
    CStringField fld_DiscounterPhone {this, "fld_DiscounterPhone", FieldOptions().maxLength(20)};
    // The client, handed in by the return model: names, SIN, address without postal code, full
    // name, telephone and the refund (line 48400).
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField fld_Address {this, "fld_Address", FieldOptions().maxLength(200)};
    CStringField fld_FullName {this, "fld_FullName", FieldOptions().maxLength(80)};
    CStringField fld_Phone {this, "fld_Phone", FieldOptions().maxLength(20)};
    CFloatField fld_484 {this, "fld_484", FieldOptions().code(48400).noEntry().calculated()};
    // The discount as entered and what the client is paid (refund less discount).
    CFloatField fld_Discount {this, "fld_Discount"};
    CFloatField fld_AmountPaid {this, "fld_AmountPaid", FieldOptions().noEntry().calculated()};
    // E-signature request id of the e-signature service; empty or blanks: none sent.
    CStringField fld_ESignRequestId {this, "fld_ESignRequestId", FieldOptions().maxLength(80)};
};

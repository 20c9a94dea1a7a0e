#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T1172, additional tax on accumulated income payments (AIPs) from RESPs; its tax goes to
// line 41800.
class TaxData_T1172New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1172New();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();
    // The tax the return adds to line 41800, chosen by the two flags.
    double getLine41800() const;

    // Identification handed in by the return model.
    CIntField fld_Jurisdiction {this, "fld_Jurisdiction"};
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField fld_Address {this, "fld_Address", FieldOptions().maxLength(120)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    // Box 40 of the T4A slips, handed in by the return model.
    CFloatField fld_T4A_box40 {this, "fld_T4A_box40", FieldOptions().noEntry().calculated()};
    // Line 1: AIPs received in the year, from the T4A slips (68270) and from elsewhere (68280).
    CFloatField fld_68270 {this, "fld_68270", FieldOptions().code(68270).noEntry().calculated()};
    CFloatField fld_68280 {this, "fld_68280", FieldOptions().code(68280)};
    CFloatField fld_Line1 {this, "fld_Line1", FieldOptions().noEntry().calculated()};
    // Line 2: RRSP contributions deducted in the year for the AIPs, as entered.
    CFloatField fld_RRSPDeduction {this, "fld_RRSPDeduction"};
    // Line 3: AIPs subject to the tax.
    CFloatField fld_Line3 {this, "fld_Line3", FieldOptions().noEntry().calculated()};
    // The three results: the tax outside Quebec (20 %), the federal tax of a Quebec resident
    // (12 %), and the amount for line 41800.
    CFloatField fld_TaxOutsideQuebec {
        this, "fld_TaxOutsideQuebec", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxQuebec {this, "fld_TaxQuebec", FieldOptions().noEntry().calculated()};
    CFloatField fld_41800 {this, "fld_41800", FieldOptions().code(41800).noEntry().calculated()};
    // Resident of Quebec at the end of the year (from the jurisdiction).
    CBoolField fld_bQuebecResident {this, "fld_bQuebecResident"};
    // The payments are not subject to the tax (as the user answers).
    CBoolField fld_bNotSubject {this, "fld_bNotSubject"};
};

#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T2038(IND), investment tax credit of an individual: credit to line 41200, refundable credit
// to line 45400, recapture added to line 40600.
class TaxData_T2038New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2038New();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    // Credit available and recapture.
    int CalculateToLineC();
    // Federal tax the credit may reduce, from the line 40600, 41000 and 41400 inputs.
    int CalculateToLineD();
    // The credit claimed, the refundable part and the carry-forward; under minimum tax the
    // credit does not bring the tax below the minimum amount.
    int CalculateToEnd(bool minimumTax);

    // Flow-through mining expenditures from T1229 part 4: eligible for the 15 % mineral
    // exploration credit and for the 30 % critical mineral exploration credit.
    CFloatField fld_T1229_METC {this, "fld_T1229_METC", FieldOptions().noEntry().calculated()};
    CFloatField fld_T1229_CMETC {this, "fld_T1229_CMETC", FieldOptions().noEntry().calculated()};
    // As entered: credits earned on other property and expenditures, unused credits of earlier
    // years, recapture, and the part asked to be refunded.
    CFloatField fld_OtherCredits {this, "fld_OtherCredits"};
    CFloatField fld_CarryForward {this, "fld_CarryForward"};
    CFloatField fld_RecaptureEntered {this, "fld_RecaptureEntered"};
    CFloatField fld_RefundClaimed {this, "fld_RefundClaimed"};
    // Handed in by the return model: T1 lines 40600, 41000, 41400, 40500 and the T691 minimum
    // amount.
    CFloatField fld_406 {this, "fld_406", FieldOptions().code(40600).noEntry().calculated()};
    CFloatField fld_410 {this, "fld_410", FieldOptions().code(41000).noEntry().calculated()};
    CFloatField fld_414 {this, "fld_414", FieldOptions().code(41400).noEntry().calculated()};
    CFloatField fld_405 {this, "fld_405", FieldOptions().code(40500).noEntry().calculated()};
    CFloatField fld_MinAmt {this, "fld_MinAmt", FieldOptions().noEntry().calculated()};
    // Results: line A credit available, the recapture, line D tax available, the credit
    // (line 41200), the refundable credit (line 45400) and the credit left for later years.
    CFloatField fld_LineA {this, "fld_LineA", FieldOptions().noEntry().calculated()};
    CFloatField fld_Recapture {this, "fld_Recapture", FieldOptions().noEntry().calculated()};
    CFloatField fld_LineD {this, "fld_LineD", FieldOptions().noEntry().calculated()};
    CFloatField fld_Credit {this, "fld_Credit", FieldOptions().code(41200).noEntry().calculated()};
    CFloatField fld_RefundableCredit {
        this, "fld_RefundableCredit", FieldOptions().code(45400).noEntry().calculated()};
    CFloatField fld_CarryForwardNext {
        this, "fld_CarryForwardNext", FieldOptions().noEntry().calculated()};
};

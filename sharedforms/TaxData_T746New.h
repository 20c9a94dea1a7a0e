#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T746, deduction for a refund of unused RRSP, PRPP or SPP contributions; its result goes to
// the line 23200 worksheet.
class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T746New();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // Line 1: unused contributions made after 1990 that were never deducted.
    CFloatField fld_Line1 {this, "fld_Line1"};
    // Line 2: the part of line 1 deducted for the year or designated as an HBP or LLP repayment.
    CFloatField fld_Line2 {this, "fld_Line2"};
    CFloatField fld_Line3 {this, "fld_Line3", FieldOptions().noEntry().calculated()};
    // Line 4: the refund of unused contributions included in income.
    CFloatField fld_Line4 {this, "fld_Line4"};
    // Line 5: the deduction, the lesser of lines 3 and 4.
    CFloatField fld_Deduction {this, "fld_Deduction", FieldOptions().noEntry().calculated()};
};

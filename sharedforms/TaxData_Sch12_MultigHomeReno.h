#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Schedule 12 part for the multigenerational home renovation tax credit (line 45355).
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch12_MultigHomeReno();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // As entered: the qualifying relation, the renovated dwelling, and this person's share of
    // the eligible expenses of the renovation.
    CStringField fld_QualifyingRelation {
        this, "fld_QualifyingRelation", FieldOptions().maxLength(80)};
    CStringField fld_DwellingAddress {this, "fld_DwellingAddress", FieldOptions().maxLength(200)};
    CFloatField fld_EligibleExpenses {this, "fld_EligibleExpenses"};
    // Why line 45355 is not the person's, as the T1's refundable credit rules say; empty while
    // it is. One refused sees the 0 it gives, and the T1 is given the credit worked to say why.
    CString refusal;
    double creditWorked = 0.0;
    // The refusal where the credit would give something: what the page and the paper say.
    CString creditRefused() const;
    CString refusedLine() const override { return creditRefused(); }
    // The credit: 15 % of the expenses, at most 50,000 of them.
    CFloatField fld_45355 {this, "fld_45355", FieldOptions().code(45355).noEntry().calculated()};
};

#pragma once

#include "T2209Line.h"

#include <cstddef>

class CFloatField;
class CTaxData_Form;
class PartnershipSlip;

// One row of a slip's foreign boxes: a box of foreign income, the box of the tax paid on it, and
// the T2209 lines the two feed. The row of where the income box goes holds it, and gives it its
// income box (SlipBoxPlace::foreignIncome).
struct SlipForeignBox
{
    // Whether the income counts without tax in the tax box.
    enum class IncomeCounts { Always, OnlyWithTax };
    // Whether the T2209 counts the income as the slip gives it, or no more of it than the return
    // reports of the slip's partnership: part of a partnership's business income, which the return
    // reports in other places.
    enum class Counted { AsGiven, UpToReportedPartnershipIncome };
    // Whether the tax box is the row's own, or one the row before holds already, counted once.
    enum class TaxBox { Own, OfTheRowBefore };

    // The boxes as the slip prints them.
    int incomeBox;
    int taxBox;
    T2209Line incomeLine;
    T2209Line taxLine;
    IncomeCounts incomeCounts;
    Counted counted;
    TaxBox taxBoxOf;
    // The two boxes, members of the slip's class.
    CFloatField CTaxData_Form::*income;
    CFloatField CTaxData_Form::*tax;
    // The slip's partnership, on a row counted up to its reported income; null on any other.
    const PartnershipSlip *(*partnership)(const CTaxData_Form &slip);

    bool isBusiness() const { return incomeLine == T2209Line::NetForeignBusinessIncome; }
    const CFloatField &incomeOf(const CTaxData_Form &slip) const { return slip.*income; }
    // The tax box this row counts: null where the row before counts it.
    const CFloatField *countedTax(const CTaxData_Form &slip) const
    {
        return taxBoxOf == TaxBox::Own ? &(slip.*tax) : nullptr;
    }
};

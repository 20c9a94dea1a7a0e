#pragma once

#include "T2209Line.h"

#include <cstddef>

class CFloatField;
class CTaxData_Form;
class PartnershipSlip;

// One row of a slip's foreign boxes: a box of foreign income, the box of the tax paid on it, and
// the T2209 lines the two feed. Each slip class that has them lists its own rows.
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
    const CFloatField &(*income)(const CTaxData_Form &slip);
    const CFloatField &(*tax)(const CTaxData_Form &slip);
    // The person's part of the slip's amounts.
    double (*share)(const CTaxData_Form &slip);
    // The slip's partnership, on a row counted up to its reported income; null on any other.
    const PartnershipSlip *(*partnership)(const CTaxData_Form &slip);

    bool isBusiness() const { return incomeLine == T2209Line::NetForeignBusinessIncome; }
    // The tax box this row counts: null where the row before counts it.
    const CFloatField *countedTax(const CTaxData_Form &slip) const
    {
        return taxBoxOf == TaxBox::Own ? &tax(slip) : nullptr;
    }

    // The row's accessors: a box of the slip's class, the whole slip as the person's.
    template <class Slip, CFloatField Slip::*Box>
    static const CFloatField &box(const CTaxData_Form &slip)
    {
        return static_cast<const Slip &>(slip).*Box;
    }
    static double wholeSlip(const CTaxData_Form &) { return 1.0; }
};

// The rows of one kind of slip, in the order their amounts are added to each T2209 line.
struct SlipForeignBoxes
{
    const SlipForeignBox *first = nullptr;
    std::size_t count = 0;

    const SlipForeignBox *begin() const { return first; }
    const SlipForeignBox *end() const { return first + count; }
    std::size_t size() const { return count; }
    const SlipForeignBox &operator[](std::size_t i) const { return first[i]; }
};

#pragma once

#include "CString.h"
#include "PlaceOfBusiness.h"

#include <QString>

class TaxData_Slip_T5013;

// Where a partnership slip's business income is earned: at the partnership's permanent
// establishment, which the slip names as the statements of a business name theirs. A partner's
// business income is earned where the partnership's is, a limited partner's as well.
class PartnershipSlipPlace
{
public:
    static PlaceOfBusiness of(const TaxData_Slip_T5013 &slip);
    // The person's part of the business income the return reports of the slip on line 12200: a
    // limited partner's business, farming and fishing income (boxes 104, 101 and 103).
    static double businessIncome(const TaxData_Slip_T5013 &slip);
    // The slip reports business income and names no place for it: the return counts the income
    // as earned in its own jurisdiction, and asks for the place.
    static bool asked(const TaxData_Slip_T5013 &slip);
    // What the slip's page and the warnings before filing say of a slip asked; empty otherwise.
    static CString notGivenSentence(const TaxData_Slip_T5013 &slip);
    // What validation asks of a slip asked; empty otherwise.
    static CString question(const TaxData_Slip_T5013 &slip);
    // A place read from the file that is no province or territory nor outside Canada becomes not
    // given, in the sentence the open tells; empty where the place read is a choice of the slip.
    static QString takeUnknownPlaceAsNotGiven(TaxData_Slip_T5013 &slip);
};

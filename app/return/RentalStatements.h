#pragma once

#include "RentalIncome.h"

#include <list>

class CTaxData_T5013;
class IndividualTaxData;
class TaxData_T776New;

// All of a person's rents from real property together: the rental statements (T776) and the
// rental entries of the partnership forms (T5013). Their one calculation works every statement
// and holds the CCA of all of them to the rents of all of them, and hands back what a return takes
// of them: the forms that take the rents take this result.
class RentalStatements : public RentalIncome
{
public:
    // Calculates every partnership form and every rental statement of the person, then holds the
    // statements' CCA to the net rental income before CCA of the statements and the partnerships'
    // rental entries together (Regulation 1100(11)); once a calculation pass, before anything
    // reads them.
    static RentalStatements calculate(IndividualTaxData &person);

    // Whether the person has rents from real property: a rental statement or a partnership's
    // rental entry, as the result's any() says after the calculation.
    static bool anyRents(IndividualTaxData &person);
    // Whether the person has a rental statement: its rents are then the statement's, which an
    // NR4 of the same rents gives only its tax withheld beside.
    static bool anyStatement(IndividualTaxData &person);
    // Whether the person's own return reports the rents from real property in Canada. A
    // non-resident's T1 does not, a section 217 election or not: such rents are not taxable
    // income earned in Canada (section 115); they bear the final non-resident tax unless a
    // separate section 216 return reports them. A resident's, a deemed resident's and a section
    // 216 return do.
    static bool reportedOnReturn(IndividualTaxData &person);
    // The rental statements and partnership rental entries the person holds that the return does
    // not report, and so does not carry in its barcode or on paper: 0 unless it reports no rents.
    static int heldOffReturn(IndividualTaxData &person);
    // The same, as the calculation found it.
    using RentalIncome::reportedOnReturn;

    // The statements and the partnership forms, calculated, in list order.
    const std::list<TaxData_T776New *> &statements() const { return m_statements; }
    const std::list<CTaxData_T5013 *> &partnerships() const { return m_partnerships; }

private:
    std::list<TaxData_T776New *> m_statements;
    std::list<CTaxData_T5013 *> m_partnerships;
};

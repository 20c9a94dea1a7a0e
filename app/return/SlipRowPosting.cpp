#include "SlipRowPosting.h"

SlipRowPosting::SlipRowPosting(SlipBoxPlaces places)
{
    for (const SlipBoxPlace &row : places) {
        if (!postsItself(places, row))
            continue;
        // The return reads the person's share where the row names one.
        CFloatField CTaxData_Form::*read = row.claimed ? row.claimed : row.box;
        if (row.lessItsParts) {
            LessItsParts less {read, placeOf(row.lines[0]), {}};
            for (const SlipBoxPlace &part : places) {
                if (part.partOf && SlipBoxPlaces::sameNumber(part.partOf, row.number)
                    && row.takesLessOf(part))
                    less.parts.push_back(part.claimed ? part.claimed : part.box);
            }
            m_lessItsParts.push_back(less);
            continue;
        }
        if (row.lines[1] != 0 && !row.secondLineWorkedByTheReturn) {
            m_twoLines.push_back({read, placeOf(row.lines[0]), placeOf(row.lines[1])});
            continue;
        }
        if (row.lineAt65 != 0) {
            m_byAge.push_back({read, placeOf(row.lines[0]), row.lineAt65When, row.annuityAt65});
            continue;
        }
        const Row posted {
            read, placeOf(row.lines[0]), row.earnedIncome, row.offWhenTicked, row.exemptWhenTicked};
        if (row.income == SlipIncome::TaxWithheld)
            m_taxWithheld.push_back(posted);
        else
            (row.earnedIncome || row.offWhenTicked ? m_rows : m_plain).push_back(posted);
    }
    m_plainRowsAlone
        = m_rows.empty() && m_lessItsParts.empty() && m_twoLines.empty() && m_byAge.empty();
}

bool SlipRowPosting::postsItself(SlipBoxPlaces places, const SlipBoxPlace &row)
{
    // A box bearing a tax of its own goes whole to its line: its form works the tax alone.
    const bool throughAForm = row.form && row.taxLine == 0;
    // A part of a box that reaches no line (the T4A(P)'s benefits of box 20) goes to its own.
    const SlipBoxPlace *whole = row.partOf ? places.find(row.partOf) : nullptr;
    const bool partOfALine = row.partOf && !(whole && whole->informationOnly);
    const bool onlyLinesPosted = placeOf(row.lines[0]) < lines.size()
        && (row.lines[1] == 0 || row.secondLineWorkedByTheReturn
            || placeOf(row.lines[1]) < lines.size());
    // Less its parts, to two lines or by the age: one way at a time.
    const bool twoLines = row.lines[1] != 0 && !row.secondLineWorkedByTheReturn;
    const bool oneWay = int(row.lessItsParts) + int(twoLines) + int(row.lineAt65 != 0) <= 1;
    // Quebec tax withheld is claimed with the income it was withheld on (line 53500), which each
    // slip's rule gives, and not by a resident of Quebec.
    const bool quebecTax = row.income == SlipIncome::QuebecTaxWithheld;
    // A box whole on a gross line beside its share on another is worked by the return's form, and
    // a loss lowers its line only as far as the gains there, which the line's form works.
    return !row.informationOnly && !quebecTax && !row.aLoss && onlyLinesPosted && oneWay
        && row.share == SlipBoxPlace::Share::Whole && !throughAForm && !partOfALine
        && !row.withinTheYearsLimit && !row.withinTheDeductionLimit && !row.withinWhatTheReturnUses
        && !row.whereTyped && !row.postedByTheSlip && (row.lineAt65 == 0 || row.lineAt65 == 11500)
        && row.grossLine == 0;
}

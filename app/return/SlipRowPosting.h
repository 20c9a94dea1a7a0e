#pragma once

#include "SlipBoxPlace.h"

#include <array>
#include <cstddef>
#include <vector>

class CBoolField;
class CFloatField;
class CTaxData_Form;

// The rows of one kind of slip that post their box by themselves, found once for the kind: a box
// whose row sends it whole (or the person's claimed share of it) to one or two of the lines the
// rows post, directly, by the person's age or less its parts that go elsewhere; part of no box
// that reaches a line, with no limit, no form on its way and no rule of the slip deciding its
// line. A kind's totals post these rows and keep no total of their own for those boxes.
class SlipRowPosting
{
public:
    // The T1 lines the rows post.
    static constexpr std::array<int, 30> lines {10120,
        10400,
        11300,
        11400,
        11410,
        11500,
        11700,
        11900,
        12500,
        12900,
        12905,
        12906,
        13000,
        13010,
        14400,
        14500,
        14600,
        20600,
        20700,
        20810,
        21200,
        21300,
        22900,
        23200,
        24900,
        25100,
        41800,
        43700,
        45600,
        47555};
    // The place of a line among them, or their count.
    static constexpr std::size_t placeOf(int number)
    {
        std::size_t place = 0;
        while (place < lines.size() && lines[place] != number)
            ++place;
        return place;
    }
    // What the rows of every slip that posts by its rows add up to.
    struct Totals
    {
        std::array<double, lines.size()> line {};
        // Of those lines, the earned income for child care expenses.
        double earnedIncome = 0.0;
        // A registered Indian's exempt income, kept off those lines, by the line it would reach.
        std::array<double, lines.size()> exempt {};
        // What the rows post on line 11500 by the person's age (or a spouse's death): the
        // annuities, which its worksheet shows apart, and the other payments.
        double annuitiesAt65 = 0.0;
        double otherPaymentsAt65 = 0.0;

        // The total of one of the lines; 0 for a line the rows do not post.
        double of(int number) const
        {
            const std::size_t place = placeOf(number);
            return place < line.size() ? line[place] : 0.0;
        }
        // The same of a line the rows post, found as the code is compiled.
        template <int Number>
        double of() const
        {
            constexpr std::size_t place = placeOf(Number);
            static_assert(place < lines.size(), "a line the rows do not post");
            return line[place];
        }
        template <int Number>
        double exemptOf() const
        {
            constexpr std::size_t place = placeOf(Number);
            static_assert(place < lines.size(), "a line the rows do not post");
            return exempt[place];
        }
        template <int Number>
        void add(double amount)
        {
            constexpr std::size_t place = placeOf(Number);
            static_assert(place < lines.size(), "a line the rows do not post");
            line[place] += amount;
        }
    };
    struct Row
    {
        CFloatField CTaxData_Form::*box;
        std::size_t line;
        bool earnedIncome;
        CBoolField CTaxData_Form::*offWhenTicked;
        bool exemptWhenTicked;
    };
    // A row whose line the person's age decides: line 11500 at 65 or older, or on a slip with
    // the check ticked.
    struct ByAge
    {
        CFloatField CTaxData_Form::*box;
        std::size_t line;
        CBoolField CTaxData_Form::*at65When;
        bool annuity;
    };
    // A row whose box goes whole to two lines (a benefit and the part of a line it is).
    struct TwoLines
    {
        CFloatField CTaxData_Form::*box;
        std::size_t line;
        std::size_t second;
    };
    // A row whose box its line takes less its parts that go elsewhere or nowhere, never below 0
    // on a slip (a T4E's benefits less the exempt ones of box 18).
    struct LessItsParts
    {
        CFloatField CTaxData_Form::*box;
        std::size_t line;
        std::vector<CFloatField CTaxData_Form::*> parts;
    };

    explicit SlipRowPosting(SlipBoxPlaces places);
    // Whether a row of the kind's rows posts its box by itself.
    static bool postsItself(SlipBoxPlaces places, const SlipBoxPlace &row);
    // The rows that post their box whole, with no check and no other total beside the line: the
    // most of them, read first.
    const std::vector<Row> &plainRows() const { return m_plain; }
    // The kind has no other rows than those.
    bool plainRowsAlone() const { return m_plainRowsAlone; }
    // The tax deducted at source, which a slip never holds below 0: a box typed below 0 posts
    // nothing.
    const std::vector<Row> &taxWithheld() const { return m_taxWithheld; }
    // The others.
    const std::vector<Row> &rows() const { return m_rows; }
    const std::vector<ByAge> &byAge() const { return m_byAge; }
    const std::vector<TwoLines> &twoLines() const { return m_twoLines; }
    const std::vector<LessItsParts> &lessItsParts() const { return m_lessItsParts; }

private:
    std::vector<Row> m_plain;
    std::vector<Row> m_taxWithheld;
    std::vector<Row> m_rows;
    std::vector<ByAge> m_byAge;
    std::vector<TwoLines> m_twoLines;
    std::vector<LessItsParts> m_lessItsParts;
    bool m_plainRowsAlone = true;
};

#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "MathUtils.h"
#include "NR4IncomeCodes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// One income box of a slip that a true non-resident's return keeps off its lines (it is taxed on
// income earned in Canada only), and the Schedule C row a section 217 return reports it on. The
// slip says it in the row of where the box goes (SlipBoxPlace), and its kept-off rows are gathered
// from those.
struct SlipBoxOffTheReturn
{
    // Canadian income its payer withholds non-resident tax on (Part XIII), or that is exempt from
    // it; or income from outside Canada, which stands on Schedule A alone.
    enum class Source { Canadian, Foreign };
    // How much of the box is income, as the return would count it.
    enum class Counts {
        AsGiven,
        // The taxable half of a capital gain.
        Half,
        // Death benefits are income above the one exemption of at most 10,000 that all the
        // slips of the return share.
        AboveDeathBenefitExemption,
        // A box of income or deductions: its deductions are no income.
        WhenPositive,
        // Income another row counts: a part within the box it is part of, the taxable amount
        // of a dividend beside its actual amount.
        InAnotherRow,
    };
    using ScheduleCRow = NR4IncomeCodes::ScheduleCRow;

    // As the slip prints it and Schedule C's note names it: "016".
    const char *number = "";
    CFloatField CTaxData_Form::*income = nullptr;
    Source source = Source::Canadian;
    // A check of the slip whose tick makes the box's income of the other source (a T5013 from
    // abroad has its box 146 foreign): null where the box is of one source on every slip.
    CBoolField CTaxData_Form::*sourceCheck = nullptr;
    Source sourceWhenTicked = Source::Canadian;
    // The row a section 217 return reports the box on; None where the election does not cover
    // the income, which stays off that return too.
    ScheduleCRow scheduleC = ScheduleCRow::None;
    Counts counts = Counts::AsGiven;
    // The box is a loss the slip prints as an amount above 0: it counts below 0.
    bool aLoss = false;
    // The exempt part of the income, in a box of its own that comes off it (T4E box 18).
    CFloatField CTaxData_Form::*exempt = nullptr;
    // A check of the slip the row holds only with, or only without where checkTicked is false.
    CBoolField CTaxData_Form::*check = nullptr;
    bool checkTicked = true;

    static constexpr double deathBenefitExemption = 10000.0;

    bool electionCovers() const { return scheduleC != ScheduleCRow::None; }
    Source sourceOn(const CTaxData_Form &slip) const
    {
        return sourceCheck && (slip.*sourceCheck).IsChecked() ? sourceWhenTicked : source;
    }
    bool holdsOn(const CTaxData_Form &slip) const
    {
        return !check || (slip.*check).IsChecked() == checkTicked;
    }
    // The box holds an amount on a slip the row holds on. Inline where the row is known when
    // compiled, so its tests fold away.
    [[gnu::always_inline]] bool holdsAmountOn(const CTaxData_Form &slip) const
    {
        return isNonZeroAmount((slip.*income).value) && holdsOn(slip);
    }
    // exemptionLeft: what is left of the death benefit exemption, which the box takes its part of.
    double incomeOf(const CTaxData_Form &slip, double &exemptionLeft) const
    {
        double amount = (slip.*income).value;
        if (exempt)
            amount = std::max(0.0, amount - (slip.*exempt).value);
        if (aLoss)
            amount = -amount;
        switch (counts) {
        case Counts::AsGiven:
            return amount;
        case Counts::Half:
            return 0.5 * amount;
        case Counts::AboveDeathBenefitExemption: {
            const double taken = std::clamp(amount, 0.0, exemptionLeft);
            exemptionLeft -= taken;
            return std::max(0.0, amount - taken);
        }
        case Counts::WhenPositive:
            return std::max(0.0, amount);
        case Counts::InAnotherRow:
            return 0.0;
        }
        return amount;
    }

    // Adds the box's income on the slip, as the return counts it, times share, to that of its
    // source. Inline, as holdsAmountOn.
    [[gnu::always_inline]] void addIncomeOn(const CTaxData_Form &slip,
        double share,
        double &exemptionLeft,
        double &canadian,
        double &foreign) const
    {
        if (!holdsAmountOn(slip))
            return;
        const double amount = incomeOf(slip, exemptionLeft) * share;
        (sourceOn(slip) == Source::Canadian ? canadian : foreign) += amount;
    }

    // A member of the slip's class, as a row holds it: read off the slip with no call.
    template <class Field, class Slip>
    static constexpr Field CTaxData_Form::*member(Field Slip::*box)
    {
        return static_cast<Field CTaxData_Form::*>(box);
    }
};

// A slip's rows of boxes kept off, and what goes with them: the name on the slip, its tax
// deducted, shared with each part of its income in proportion, and the income of its other boxes.
struct SlipBoxesOffTheReturn
{
    // Box by box: the return leaves the rows' boxes out and takes the slip's others. Whole slip:
    // the rows are all the slip's income, and its other boxes (the parts of a total, months,
    // credits) go with them: the slip stays off whole, or is reported whole where a section 217
    // election covers every row.
    enum class Kept { BoxByBox, WholeSlip };

    const SlipBoxOffTheReturn *first = nullptr;
    std::size_t count = 0;
    Kept kept = Kept::BoxByBox;
    // The name the slip gives its payer, after the slip's kind in the sentences.
    CStringField CTaxData_Form::*payer = nullptr;
    // Its boxes of tax deducted, federal and Quebec.
    std::array<CFloatField CTaxData_Form::*, 2> taxDeducted {};
    // The part of the tax deducted withheld on the rows' income, where the slip gives it apart
    // (0 where it does not): the rows take it, the reported income the rest.
    CFloatField CTaxData_Form::*rowsTax = nullptr;
    // The income of the slip's boxes the return reports, which keeps its share of the tax
    // deducted; null where the rows are all the slip's income.
    double (*reportedIncome)(const CTaxData_Form &slip) = nullptr;
    // The person's part of the slip's amounts; null where the person holds the whole slip.
    double (*share)(const CTaxData_Form &slip) = nullptr;
    // A section 217 election covers every row.
    bool electionCoversAll = false;
    // The slip is told at every pass, of nothing left off as well: what it keeps off is more than
    // its rows, worked out later (a partnership's foreign business income).
    bool toldEveryPass = false;
    // Adds the income of every row on a slip, in their order, as each row's addIncomeOn does.
    using AddIncome = void (*)(const CTaxData_Form &slip,
        double share,
        double &exemptionLeft,
        double &canadian,
        double &foreign);
    AddIncome addIncome = [](const CTaxData_Form &, double, double &, double &, double &) {
    };
    // Some row's box holds an amount on a slip, as each row's holdsAmountOn says.
    bool (*holdsAmountOn)(const CTaxData_Form &slip) = [](const CTaxData_Form &) {
        return false;
    };

    // The rows of a kind of slip (Rows, made when it is compiled), kept as the kind keeps them,
    // with its payer's name and its boxes of tax deducted. Each kind makes them once.
    template <const auto &Rows, class Slip>
    static SlipBoxesOffTheReturn of(Kept kept,
        CStringField Slip::*payer,
        CFloatField Slip::*tax = nullptr,
        CFloatField Slip::*otherTax = nullptr)
    {
        SlipBoxesOffTheReturn made;
        made.first = Rows.data();
        made.count = Rows.size();
        made.kept = kept;
        made.payer = SlipBoxOffTheReturn::member(payer);
        made.taxDeducted
            = {SlipBoxOffTheReturn::member(tax), SlipBoxOffTheReturn::member(otherTax)};
        made.electionCoversAll = std::all_of(Rows.begin(),
            Rows.end(),
            [](const SlipBoxOffTheReturn &row) { return row.electionCovers(); });
        made.addIncome = &addIncomeOfRows<Rows>;
        made.holdsAmountOn = &anyRowHoldsAmountOn<Rows>;
        return made;
    }
    SlipBoxesOffTheReturn withReportedIncome(double (*income)(const CTaxData_Form &)) const
    {
        SlipBoxesOffTheReturn made = *this;
        made.reportedIncome = income;
        return made;
    }
    template <class Slip>
    SlipBoxesOffTheReturn withRowsTax(CFloatField Slip::*box) const
    {
        SlipBoxesOffTheReturn made = *this;
        made.rowsTax = SlipBoxOffTheReturn::member(box);
        return made;
    }
    SlipBoxesOffTheReturn withShare(double (*part)(const CTaxData_Form &)) const
    {
        SlipBoxesOffTheReturn made = *this;
        made.share = part;
        return made;
    }

    SlipBoxesOffTheReturn withTellingEveryPass() const
    {
        SlipBoxesOffTheReturn made = *this;
        made.toldEveryPass = true;
        return made;
    }

    const SlipBoxOffTheReturn *begin() const { return first; }
    const SlipBoxOffTheReturn *end() const { return first + count; }
    std::size_t size() const { return count; }
    const SlipBoxOffTheReturn &operator[](std::size_t i) const { return first[i]; }
    double shareOf(const CTaxData_Form &slip) const { return share ? share(slip) : 1.0; }

private:
    // Written out row by row from the rows as compiled: a true non-resident's return asks them of
    // every slip, at every calculation, and a loop would read each row's box and rules from the
    // table again.
    template <const auto &Rows>
    static bool anyRowHoldsAmountOn(const CTaxData_Form &slip)
    {
        return anyRowHoldsAmountOnEach<Rows>(slip, std::make_index_sequence<Rows.size()>());
    }
    template <const auto &Rows, std::size_t... I>
    static bool anyRowHoldsAmountOnEach(const CTaxData_Form &slip, std::index_sequence<I...>)
    {
        return (Rows[I].holdsAmountOn(slip) || ...);
    }
    template <const auto &Rows>
    static void addIncomeOfRows(const CTaxData_Form &slip,
        double part,
        double &exemptionLeft,
        double &canadian,
        double &foreign)
    {
        addIncomeOfEach<Rows>(
            slip, part, exemptionLeft, canadian, foreign, std::make_index_sequence<Rows.size()>());
    }
    template <const auto &Rows, std::size_t... I>
    static void addIncomeOfEach(const CTaxData_Form &slip,
        double part,
        double &exemptionLeft,
        double &canadian,
        double &foreign,
        std::index_sequence<I...>)
    {
        (Rows[I].addIncomeOn(slip, part, exemptionLeft, canadian, foreign), ...);
    }
};

#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "SlipBoxOffTheReturn.h"
#include "SlipForeignBox.h"
#include "SlipIncome.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

// Where one amount box of a slip goes on a return that reports it, as the back of the slip and
// the line pages say: the T1 lines it reaches (directly or through the form it is carried to),
// the share of it they take, the box it is part of, whether it is earnings for CPP, or nothing at
// all where the slip says the box is for information only; and in the same row, what its amount
// is in the Act's terms, which decides what each kind of return keeps off (SlipIncomes::takenBy),
// and whether it is foreign income. Each slip class lists one row a box.
struct SlipBoxPlace
{
    // How much of the box a line takes.
    enum class Share {
        Whole,
        Half,
        // Death benefits are income above the first 10,000.
        AboveDeathBenefitExemption,
    };
    // Where the CRA's words for the box stand.
    enum class Source {
        None,
        // The back of the slip, or the CRA's page of what the slip's boxes mean.
        SlipBack,
        // The CRA's page of the line the box goes to.
        LinePage,
        Guide,
        // A box of the page the slip does not print: the words are the program's, and say why
        // the box is read with the others only.
        NotOnTheSlip,
    };

    // As the slip prints it: "107".
    const char *number;
    CFloatField CTaxData_Form::*box;
    // The T1 lines the box reaches, by their numbers; none for information only.
    std::array<int, 2> lines {};
    // The T1 works the second line itself from what the first holds (line 25000's chart deducts
    // lines 14400 to 14600): the box is posted on the first alone.
    bool secondLineWorkedByTheReturn = false;
    // The line the box reaches instead for a person 65 or older at the end of the year (an
    // annuity or a RRIF payment is then pension income): 0 where age changes nothing.
    int lineAt65 = 0;
    // A check whose tick sends the box to lineAt65 at any age (a payment on the death of a
    // spouse), null where the age alone decides.
    CBoolField CTaxData_Form::*lineAt65When = nullptr;
    // On lineAt65 the box is an annuity, which line 11500's worksheet shows apart.
    bool annuityAt65 = false;
    Share share = Share::Whole;
    // The line that takes the whole box where its lines take a share of it: the gross business
    // investment loss on line 21699 beside its allowable half on line 21700. 0 for none.
    int grossLine = 0;
    // The box is a loss the slip prints as an amount above 0: its lines take it below 0, as far
    // as the gains beside it there (an insurance segregated fund's capital losses lower the gains
    // of line 17600 of Schedule 3).
    bool aLoss = false;
    // The form the box is carried to on its way, null where it goes to the T1 itself.
    const char *form = nullptr;
    // The box whose total this one is part of: alone on a slip, it raises that total and reaches
    // that box's lines.
    const char *partOf = nullptr;
    bool cppEarnings = false;
    // Earned income for child care expenses (s. 63(3)(b)) on a line of other income: the
    // apprenticeship grants of s. 56(1)(n.1) and the income support benefits of s. 56(1)(r).
    bool earnedIncome = false;
    // The box's line takes it less its parts that go to lines of their own or to none (a T3's
    // other income less its pension of box 31, a T4E's benefits less the exempt ones of box 18):
    // such a part alone reaches nothing through it.
    bool lessItsParts = false;
    // The line takes no more of the box than the year's limit (an FHSA's participation room).
    bool withinTheYearsLimit = false;
    // The line takes no more of the box than the deduction limit of the person's notice of
    // assessment (RRSP and PRPP contributions); the rest is carried forward on Schedule 7.
    bool withinTheDeductionLimit = false;
    // The line takes the box only as far as the return's other amounts let it: tuition up to the
    // tax it removes (the rest carried forward on Schedule 11), advance payments up to the
    // benefit Schedule 6 works. Alone on a return, nothing.
    bool withinWhatTheReturnUses = false;
    // A tax the box bears of its own, on a line of the T1, at a rate of the box: the additional
    // tax on RESP accumulated income payments (Form T1172) on line 41800.
    int taxLine = 0;
    double taxRate = 0.0;
    // The rate for a resident of Quebec, where it differs (Form T1172's 12 %): 0 where it does not.
    double taxRateInQuebec = 0.0;
    // The slip's back says the box is for information only (or the amount is used elsewhere).
    bool informationOnly = false;
    // A credit the slip prints that the return works on this line from a taxable amount of
    // another box (a dividend tax credit from the grossed-up dividend): the box itself posts
    // nothing, and 0 where there is no such line.
    int creditLine = 0;
    // The box holding the person's claimed share of this one, worked from it at each calculation,
    // where the return reads that share: null where it reads the box itself.
    CFloatField CTaxData_Form::*claimed = nullptr;
    // Where the person types the box's amount, where the slip works the box from rows of its own
    // (a T2202's totals from its sessions, which no member pointer names): null where the box
    // itself is typed.
    CFloatField &(*whereTyped)(CTaxData_Form &slip) = nullptr;
    // A check of the slip whose tick takes the box off its lines: the slip says the amount is
    // included in another box, or is not income. Where exemptWhenTicked, the tick makes it a
    // registered Indian's exempt income, which the return reports as such.
    CBoolField CTaxData_Form::*offWhenTicked = nullptr;
    bool exemptWhenTicked = false;
    // The slip's own rule posts the box, where the row cannot say it: a spouse's death or the
    // slip's code decides its line, an exemption or the person's expenses its amount (a line the
    // person's age decides is the row's lineAt65, which the slip's rule posts too).
    bool postedByTheSlip = false;
    // Foreign income: the T2209 lines it and its tax box feed, as its foreign row says.
    bool isForeign = false;
    SlipForeignBox foreign {};
    // What the box's amount is: what a kind of return keeps off of it follows from it.
    SlipIncome income = SlipIncome::Unsaid;
    // What it is instead on a slip with this check ticked, where the slip's origin decides (a
    // T5013's box 146 is foreign income on a slip from abroad): null where it is one kind.
    CBoolField CTaxData_Form::*kindCheck = nullptr;
    SlipIncome incomeWhenTicked = SlipIncome::Unsaid;
    // How a return that keeps the box off counts it, where its share does not say (the box's
    // number and field are the row's, the claimed share where the row names one).
    bool keptOffCountGiven = false;
    SlipBoxOffTheReturn off {};
    // The 2023 CRA's sentence that tells where the box goes, quoted short: the T1 lines it names
    // are the row's lines, and where it names none, the row is information only and the words
    // say why.
    const char *words = nullptr;
    Source source = Source::None;

    template <class Slip>
    static constexpr SlipBoxPlace toLine(const char *number, CFloatField Slip::*box, int line)
    {
        return {number, member(box), {line, 0}};
    }
    template <class Slip>
    static constexpr SlipBoxPlace toLines(
        const char *number, CFloatField Slip::*box, int first, int second)
    {
        return {number, member(box), {first, second}};
    }
    // To a line of income the T1 deducts again on the second line, by its own chart.
    template <class Slip>
    static constexpr SlipBoxPlace toLineDeductedOn(
        const char *number, CFloatField Slip::*box, int line, int deductedOn)
    {
        SlipBoxPlace row = toLines(number, box, line, deductedOn);
        row.secondLineWorkedByTheReturn = true;
        return row;
    }
    // Read with the slip's other boxes only: a months count, a rate, a box whose line another box
    // decides.
    template <class Slip>
    static constexpr SlipBoxPlace information(const char *number, CFloatField Slip::*box)
    {
        SlipBoxPlace row {number, member(box)};
        row.informationOnly = true;
        return row;
    }

private:
    // The row with one of its facts set, which is what most builders below are. Defined before
    // them, for clang evaluates a builder in a constant expression only once its callee is.
    template <class Fact, class Value>
    constexpr SlipBoxPlace with(Fact SlipBoxPlace::*fact, Value value) const
    {
        SlipBoxPlace row = *this;
        row.*fact = value;
        return row;
    }

public:
    constexpr SlipBoxPlace says(Source from, const char *quoted) const
    {
        SlipBoxPlace row = *this;
        row.source = from;
        row.words = quoted;
        return row;
    }
    constexpr SlipBoxPlace creditWorkedOn(int line) const
    {
        return with(&SlipBoxPlace::creditLine, line);
    }
    constexpr SlipBoxPlace at65OrOlderOn(int line) const
    {
        return with(&SlipBoxPlace::lineAt65, line);
    }
    constexpr SlipBoxPlace anAnnuityAt65OrOlderOn(int line) const
    {
        SlipBoxPlace row = at65OrOlderOn(line);
        row.annuityAt65 = true;
        return row;
    }
    template <class Slip>
    constexpr SlipBoxPlace orWhenTicked(CBoolField Slip::*check) const
    {
        return with(&SlipBoxPlace::lineAt65When, SlipBoxOffTheReturn::member(check));
    }
    constexpr SlipBoxPlace half() const { return with(&SlipBoxPlace::share, Share::Half); }
    constexpr SlipBoxPlace asALoss() const { return with(&SlipBoxPlace::aLoss, true); }
    constexpr SlipBoxPlace grossOn(int line) const { return with(&SlipBoxPlace::grossLine, line); }
    constexpr SlipBoxPlace aboveDeathBenefitExemption() const
    {
        return with(&SlipBoxPlace::share, Share::AboveDeathBenefitExemption);
    }
    constexpr SlipBoxPlace through(const char *carriedTo) const
    {
        return with(&SlipBoxPlace::form, carriedTo);
    }
    constexpr SlipBoxPlace inBox(const char *total) const
    {
        return with(&SlipBoxPlace::partOf, total);
    }
    constexpr SlipBoxPlace lessThePartsOfIt() const
    {
        return with(&SlipBoxPlace::lessItsParts, true);
    }
    constexpr SlipBoxPlace upToTheYearsLimit() const
    {
        return with(&SlipBoxPlace::withinTheYearsLimit, true);
    }
    constexpr SlipBoxPlace upToTheDeductionLimit() const
    {
        return with(&SlipBoxPlace::withinTheDeductionLimit, true);
    }
    constexpr SlipBoxPlace upToWhatTheReturnUses() const
    {
        return with(&SlipBoxPlace::withinWhatTheReturnUses, true);
    }
    constexpr SlipBoxPlace bearingTax(int line, double rate, double rateInQuebec = 0.0) const
    {
        SlipBoxPlace row = *this;
        row.taxLine = line;
        row.taxRate = rate;
        row.taxRateInQuebec = rateInQuebec;
        return row;
    }
    double taxRateFor(bool residentOfQuebec) const
    {
        return residentOfQuebec && taxRateInQuebec > 0.0 ? taxRateInQuebec : taxRate;
    }
    template <class Slip>
    constexpr SlipBoxPlace claimedIn(CFloatField Slip::*claimedShare) const
    {
        SlipBoxPlace row = *this;
        row.claimed = member(claimedShare);
        if (row.isForeign)
            row.foreign.income = row.claimed;
        return row;
    }
    constexpr SlipBoxPlace typedAt(CFloatField &(*field)(CTaxData_Form &slip)) const
    {
        SlipBoxPlace row = *this;
        row.whereTyped = field;
        return row;
    }
    CFloatField &typedField(CTaxData_Form &slip) const
    {
        return whereTyped ? whereTyped(slip) : slip.*box;
    }
    // Foreign income: the T2209 lines it and the tax box feed. The income box is the row's own,
    // the claimed share where the row names one.
    template <class Slip>
    constexpr SlipBoxPlace foreignIncome(int taxBox,
        T2209Line incomeLine,
        T2209Line taxPaidLine,
        SlipForeignBox::IncomeCounts incomeCounts,
        SlipForeignBox::Counted counted,
        SlipForeignBox::TaxBox taxBoxOf,
        CFloatField Slip::*tax,
        const PartnershipSlip *(*partnership)(const CTaxData_Form &slip) = nullptr) const
    {
        SlipBoxPlace place = *this;
        place.isForeign = true;
        place.foreign = {numberOf(number),
            taxBox,
            incomeLine,
            taxPaidLine,
            incomeCounts,
            counted,
            taxBoxOf,
            claimed ? claimed : box,
            member(tax),
            partnership};
        return place;
    }
    constexpr SlipBoxPlace earnedIncomeForChildCare() const
    {
        return with(&SlipBoxPlace::earnedIncome, true);
    }
    template <class Slip>
    constexpr SlipBoxPlace offWhen(CBoolField Slip::*check) const
    {
        return with(&SlipBoxPlace::offWhenTicked, SlipBoxOffTheReturn::member(check));
    }
    template <class Slip>
    constexpr SlipBoxPlace exemptWhen(CBoolField Slip::*indian) const
    {
        SlipBoxPlace row = offWhen(indian);
        row.exemptWhenTicked = true;
        return row;
    }
    constexpr SlipBoxPlace byTheSlipsOwnRule() const
    {
        return with(&SlipBoxPlace::postedByTheSlip, true);
    }
    constexpr SlipBoxPlace earningsForCpp() const { return with(&SlipBoxPlace::cppEarnings, true); }
    constexpr SlipBoxPlace is(SlipIncome kind) const { return with(&SlipBoxPlace::income, kind); }
    // Income a true non-resident's return reports (section 115(1)), the box's own and not a part
    // of another box's.
    constexpr bool reportedByANonResident() const
    {
        return SlipIncomes::earnedInCanada(income) && !partOf;
    }
    // A true non-resident's return keeps the box off its lines, for Schedule A.
    constexpr bool keptOff() const
    {
        return keptOffAs(income) || (kindCheck && keptOffAs(incomeWhenTicked));
    }
    static constexpr bool keptOffAs(SlipIncome kind)
    {
        return SlipIncomes::onANonResidentsReturn(kind) != SlipIncomeTaken::OnTheReturn;
    }
    // Of the other kind on a slip with the check ticked.
    template <class Slip>
    constexpr SlipBoxPlace isWhenTicked(CBoolField Slip::*check, SlipIncome kind) const
    {
        SlipBoxPlace row = *this;
        row.kindCheck = SlipBoxOffTheReturn::member(check);
        row.incomeWhenTicked = kind;
        return row;
    }
    // Kept off counted otherwise than the row's share says.
    constexpr SlipBoxPlace keptOffCounted(SlipBoxOffTheReturn::Counts counts) const
    {
        SlipBoxPlace row = *this;
        row.keptOffCountGiven = true;
        row.off.counts = counts;
        return row;
    }
    // Kept off less the exempt part in that box.
    template <class Slip>
    constexpr SlipBoxPlace keptOffLessExempt(CFloatField Slip::*exempt) const
    {
        SlipBoxPlace row = *this;
        row.off.exempt = member(exempt);
        return row;
    }
    // What a true non-resident's return keeps off of the box, for a row that keeps it off.
    constexpr SlipBoxOffTheReturn offTheReturn() const
    {
        SlipBoxOffTheReturn made = off;
        made.number = number;
        made.source = sourceOf(income);
        if (kindCheck) {
            // Kept off as one kind only: the check says on which slips the row holds.
            if (keptOffAs(income) != keptOffAs(incomeWhenTicked)) {
                made.check = kindCheck;
                made.checkTicked = keptOffAs(incomeWhenTicked);
                made.source = sourceOf(made.checkTicked ? incomeWhenTicked : income);
            } else {
                made.sourceCheck = kindCheck;
                made.sourceWhenTicked = sourceOf(incomeWhenTicked);
            }
        }
        // A tick that takes the box off its lines as no income (a T4A's box 030) leaves nothing
        // to keep off: the row holds only on a slip without it.
        if (offWhenTicked && !exemptWhenTicked && !made.check) {
            made.check = offWhenTicked;
            made.checkTicked = false;
        }
        made.scheduleC = SlipIncomes::onASection217Return(income) == SlipIncomeTaken::OnScheduleC
            ? SlipIncomes::scheduleCRowOf(income)
            : SlipBoxOffTheReturn::ScheduleCRow::None;
        made.income = claimed ? claimed : box;
        made.aLoss = aLoss;
        if (income == SlipIncome::GrossedUpDividend && !keptOffCountGiven)
            made.counts = SlipBoxOffTheReturn::Counts::InAnotherRow;
        else if (!keptOffCountGiven) {
            made.counts = share == Share::Half ? SlipBoxOffTheReturn::Counts::Half
                : share == Share::AboveDeathBenefitExemption
                ? SlipBoxOffTheReturn::Counts::AboveDeathBenefitExemption
                : SlipBoxOffTheReturn::Counts::AsGiven;
        }
        return made;
    }

    static constexpr SlipBoxOffTheReturn::Source sourceOf(SlipIncome kind)
    {
        return SlipIncomes::onANonResidentsReturn(kind) == SlipIncomeTaken::OffAsForeign
            ? SlipBoxOffTheReturn::Source::Foreign
            : SlipBoxOffTheReturn::Source::Canadian;
    }
    // The box's line takes it less this part of it: a part that reaches a line of the box whole
    // stays within it, one that goes elsewhere, nowhere (T4E box 18's exempt benefits) or by a
    // share of its own (T3 box 35's death benefits) comes off.
    constexpr bool takesLessOf(const SlipBoxPlace &part) const
    {
        if (!lessItsParts)
            return false;
        if (part.share != Share::Whole)
            return true;
        for (const int line : part.lines) {
            if (line != 0 && (line == lines[0] || line == lines[1]))
                return false;
        }
        return true;
    }

    double shareOf(double amount) const
    {
        switch (share) {
        case Share::Whole:
            return amount;
        case Share::Half:
            return 0.5 * amount;
        case Share::AboveDeathBenefitExemption:
            return std::max(0.0, amount - SlipBoxOffTheReturn::deathBenefitExemption);
        }
        return amount;
    }

    // The box's number as the slip prints it, its digits read as a number: "016" is 16.
    static constexpr int numberOf(const char *printed)
    {
        int n = 0;
        for (const char *c = printed; *c >= '0' && *c <= '9'; ++c)
            n = n * 10 + (*c - '0');
        return n;
    }

    template <class Slip>
    static constexpr CFloatField CTaxData_Form::*member(CFloatField Slip::*box)
    {
        return static_cast<CFloatField CTaxData_Form::*>(box);
    }
};

// The rows of one kind of slip, one a box.
struct SlipBoxPlaces
{
    const SlipBoxPlace *first = nullptr;
    std::size_t count = 0;

    // The rows of a kind of slip; each row says what its amount is, or the slip does not build.
    template <const auto &Rows>
    static constexpr SlipBoxPlaces of()
    {
        static_assert(eachSaysWhatItIs(Rows), "a row of the slip does not say what its amount is");
        return {Rows, std::size(Rows)};
    }
    template <std::size_t N>
    static constexpr bool eachSaysWhatItIs(const SlipBoxPlace (&rows)[N])
    {
        for (const SlipBoxPlace &row : rows) {
            if (row.income == SlipIncome::Unsaid)
                return false;
        }
        return true;
    }
    // The rows a true non-resident's return keeps off of a slip's rows, in their order: each kind
    // of slip gathers them once, when it is compiled.
    template <const auto &Rows>
    static constexpr auto keptOff()
    {
        return gathered<Rows, false>();
    }
    // The same of a slip kept off whole, which leaves every box off: only the rows whose income
    // Schedule A counts, none counted in another row.
    template <const auto &Rows>
    static constexpr auto keptOffWhole()
    {
        return gathered<Rows, true>();
    }
    template <const auto &Rows, bool CountingOnly>
    static constexpr auto gathered()
    {
        constexpr std::size_t count = keptOffCount(Rows, CountingOnly);
        std::array<SlipBoxOffTheReturn, count> off {};
        std::size_t i = 0;
        for (const SlipBoxPlace &row : Rows) {
            if (keptOffRow(Rows, row, CountingOnly))
                off[i++] = row.offTheReturn();
        }
        return off;
    }
    template <std::size_t N>
    static constexpr bool keptOffRow(
        const SlipBoxPlace (&rows)[N], const SlipBoxPlace &row, bool countingOnly)
    {
        return keptOffOfItsOwn(rows, row)
            && !(countingOnly
                && row.offTheReturn().counts == SlipBoxOffTheReturn::Counts::InAnotherRow);
    }
    template <std::size_t N>
    static constexpr std::size_t keptOffCount(
        const SlipBoxPlace (&rows)[N], bool countingOnly = false)
    {
        std::size_t count = 0;
        for (const SlipBoxPlace &row : rows)
            count += keptOffRow(rows, row, countingOnly) ? 1 : 0;
        return count;
    }
    // A part of a box of its own kind, which that box's line takes whole, goes where that box
    // goes: a part of another kind (a foreign part of a Canadian total), or of a box taken less
    // its parts, is kept off apart from it.
    template <std::size_t N>
    static constexpr bool keptOffOfItsOwn(const SlipBoxPlace (&rows)[N], const SlipBoxPlace &row)
    {
        if (!row.keptOff())
            return false;
        if (row.partOf) {
            for (const SlipBoxPlace &whole : rows) {
                if (sameNumber(whole.number, row.partOf))
                    return whole.income != row.income || whole.takesLessOf(row);
            }
        }
        return true;
    }
    static constexpr bool sameNumber(const char *a, const char *b)
    {
        for (; *a && *a == *b; ++a, ++b) {
        }
        return *a == *b;
    }

    // The income of a slip's boxes a true non-resident's return reports, which keeps its share of
    // the slip's tax deducted beside the boxes the return keeps off: each row of the income the
    // return takes, its own and not a part of another box's.
    template <const auto &Rows>
    static double reportedIncome(const CTaxData_Form &slip)
    {
        double income = 0.0;
        for (const SlipBoxPlace &row : Rows) {
            // A tick that takes the box off its lines (already included in another box, no
            // income) takes it out of the reported income; an exempt income stays in it.
            if (row.reportedByANonResident()
                && !(row.offWhenTicked && !row.exemptWhenTicked
                    && (slip.*row.offWhenTicked).IsChecked()))
                income += (slip.*row.box).value;
        }
        return income;
    }

    const SlipBoxPlace *begin() const { return first; }
    const SlipBoxPlace *end() const { return first + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // The row of a box, or null.
    const SlipBoxPlace *find(const CFloatField CTaxData_Form::*box) const
    {
        for (const SlipBoxPlace &row : *this) {
            if (row.box == box)
                return &row;
        }
        return nullptr;
    }
    const SlipBoxPlace *find(const char *number) const
    {
        for (const SlipBoxPlace &row : *this) {
            if (std::strcmp(row.number, number) == 0)
                return &row;
        }
        return nullptr;
    }
};

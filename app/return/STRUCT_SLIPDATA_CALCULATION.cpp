#include "STRUCT_SLIPDATA_CALCULATION.h"

#include "CSlipData_T4.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "FederalYear.h"
#include "ForeignSlipBoxes.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "PartnershipSlipPlace.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T2209_2036.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

using S = STRUCT_SLIPDATA_CALCULATION;

bool isNonZeroAmount(const CFloatField &field)
{
    return ::isNonZeroAmount(field.value);
}

// The overload above hides the global test for plain amounts; without this one each amount would
// become a temporary field, once per slip.
bool isNonZeroAmount(double amount)
{
    return ::isNonZeroAmount(amount);
}

// A box whose amount goes into a total of its own.
template <class Slip>
struct BoxTotal
{
    CFloatField Slip::*box;
    double S::*total;
};

// Every box of a slip as the return takes it, where a return taxed on income earned in Canada
// only takes the slip apart: a box it leaves off reads nothing, a box of tax deducted the share
// the return claims.
struct Apart
{
    const NonResidentSlipIncome::OfSlip *part;

    double taken(const CFloatField &box) const { return part->taken(box); }
    bool leftOut(const CFloatField &box) const { return part->leavesOut(box); }
};

// Every box as it stands: the return takes the slip whole.
struct Whole
{
    static double taken(const CFloatField &box) { return box.value; }
    static bool leftOut(const CFloatField &) { return false; }
};

// A slip as the totals read it. Its amounts are read only through the gate of what the return
// leaves off, so that no total can read a box that the slip's rows keep off: the slip itself is not
// at hand, and no amount is given as a field. Its checks and choices, which hold no amount, are
// read as they stand. A slip the return takes whole reads each box with no test.
template <class Slip, class Gate>
class Taken : private Gate
{
public:
    Taken(const Slip &slip, Gate gate)
        : Gate(gate)
        , m_slip(slip)
    { }

    template <class Amount, std::enable_if_t<std::is_base_of_v<CFloatField, Amount>, int> = 0>
    double operator()(Amount Slip::*box) const
    {
        return Gate::taken(m_slip.*box);
    }
    // The part of a box the return leaves off: nothing on a slip it takes whole.
    double keptOff(CFloatField Slip::*box) const
    {
        const CFloatField &amount = m_slip.*box;
        return amount.value - Gate::taken(amount);
    }
    // The tax deducted as the slip gives it, whole, not the share the return claims: whether the
    // slip bears tax at all. A box left off still reads nothing.
    double asDeducted(CFloatField Slip::*box) const
    {
        const CFloatField &amount = m_slip.*box;
        return Gate::leftOut(amount) ? 0.0 : amount.value;
    }
    template <class Field, std::enable_if_t<!std::is_base_of_v<CFloatField, Field>, int> = 0>
    const Field &operator[](Field Slip::*field) const
    {
        return m_slip.*field;
    }
    // A box and a check as the slip's rows name them.
    double operator()(CFloatField CTaxData_Form::*box) const { return Gate::taken(m_slip.*box); }
    const CBoolField &operator[](CBoolField CTaxData_Form::*check) const { return m_slip.*check; }
    SlipBoxPlaces places() const { return m_slip.boxPlaces(); }

private:
    const Slip &m_slip;
};

// A taken slip gives a field that holds no amount, and never an amount as a field.
template <class View, class Member, class = void>
struct GivesField : std::false_type
{ };
template <class View, class Member>
struct GivesField<View,
    Member,
    std::void_t<decltype(std::declval<const View &>()[std::declval<Member>()])>> : std::true_type
{ };
static_assert(GivesField<Taken<CSlipData_T4, Apart>, CBoolField CSlipData_T4::*>::value);
static_assert(!GivesField<Taken<CSlipData_T4, Apart>, CFloatField CSlipData_T4::*>::value);

template <class Slip, class Gate, size_t N>
void addBoxes(S &t, Taken<Slip, Gate> slip, const BoxTotal<Slip> (&rows)[N], double factor = 1.0)
{
    // Written out as compiled: each box and total is then read straight from the slip and the
    // totals, not through the table at every slip.
#pragma GCC unroll 16
    for (const BoxTotal<Slip> &row : rows)
        t.*row.total += slip(row.box) * factor;
}

// The part of a slip's amounts that is the person's: all of it, or the share the person claims of
// a slip shared by its boxes (a partner's of a T5013).
struct AllOfIt
{
    double operator()(double amount) const { return amount; }
};
struct AtShare
{
    double share;
    double operator()(double amount) const { return amount * share; }
};

// The rows of a kind that post by a check, less the box's parts, to two lines or by the age.
template <class Slip, class Gate, class Part>
void postTheOtherRows(S &t, Taken<Slip, Gate> slip, const SlipRowPosting &posting, Part part)
{
    SlipRowPosting::Totals &posted = t.postedByTheRows;
    for (const SlipRowPosting::Row &row : posting.rows()) {
        const double amount = part(slip(row.box));
        if (row.offWhenTicked && slip[row.offWhenTicked].IsChecked()) {
            if (row.exemptWhenTicked)
                posted.exempt[row.line] += amount;
            continue;
        }
        posted.line[row.line] += amount;
        if (row.earnedIncome)
            posted.earnedIncome += amount;
    }
    for (const SlipRowPosting::LessItsParts &row : posting.lessItsParts()) {
        double amount = slip(row.box);
        for (CFloatField CTaxData_Form::*less : row.parts)
            amount -= slip(less);
        if (amount > 0.0)
            posted.line[row.line] += part(amount);
    }
    for (const SlipRowPosting::TwoLines &row : posting.twoLines()) {
        const double amount = part(slip(row.box));
        posted.line[row.line] += amount;
        posted.line[row.second] += amount;
    }
    for (const SlipRowPosting::ByAge &row : posting.byAge()) {
        const double amount = part(slip(row.box));
        if (t.personIs65OrOlder || (row.at65When && slip[row.at65When].IsChecked()))
            (row.annuity ? posted.annuitiesAt65 : posted.otherPaymentsAt65) += amount;
        else
            posted.line[row.line] += amount;
    }
}

// The boxes the slip's rows post by themselves, on their lines, at the person's part of the slip:
// the kind's rows found once. Most kinds have plain rows alone.
template <class Slip, class Gate, class Part = AllOfIt>
[[gnu::always_inline]] inline void postTheRows(S &t, Taken<Slip, Gate> slip, Part part = {})
{
    static const SlipRowPosting posting(slip.places());
    SlipRowPosting::Totals &posted = t.postedByTheRows;
    for (const SlipRowPosting::Row &row : posting.plainRows())
        posted.line[row.line] += part(slip(row.box));
    for (const SlipRowPosting::Row &row : posting.taxWithheld()) {
        const double amount = part(slip(row.box));
        if (amount > 0.0)
            posted.line[row.line] += amount;
    }
    if (!posting.plainRowsAlone())
        postTheOtherRows(t, slip, posting, part);
}

// A slip's Quebec income tax withheld, with the income it was withheld on: one rule for every
// kind of slip that bears the box. A box of 0 or less adds nothing.
void addQuebecTaxWithheld(S &t, double tax, double income)
{
    if (!isPositiveAmount(tax))
        return;
    t.quebecTaxWithheld += tax;
    t.incomeWithQuebecTax += income;
}

// The entry of the country the slip names, with the slip added to its list. The slip keeps its
// country's key and its name as the list names it, worked again only when its country or its payer
// changes: a slip's key is not worked in every calculation.
// Made for each class of slip, as each is added in its own place.
template <class Slip>
S::ForeignCountrySlips &foreignCountryOf(S &t, ENUMTYPE_SLIP slipId, const Slip &slip)
{
    const SlipForeignCountryBoxes boxes = slip.Slip::foreignCountryBoxes();
    SlipForeignCountry &kept = *boxes.kept;
    const QString &key = kept.key.of(boxes.country->value, &TaxData_T2209_2036::countryKeyOf);
    const QString &name = kept.name.of(
        boxes.payer->value, [slipId](const CString &payer) { return S::slipName(slipId, payer); });
    return t.foreignCountryOf(
        key, boxes.country->value, name, kept.place, [&kept](const QString &held) {
            kept.key.share(held);
        });
}

// The slip's income on its row counted up to its partnership's reported income, and what its own
// boxes report of the partnership; returns its place in the list. A slip the return tells what it
// leaves off was added to nonResidentSlips just before.
std::size_t addPartnershipIncome(
    S &t, const CTaxData_Form &slip, const PartnershipSlip &partnership, double income)
{
    if (t.partnershipIncome.empty())
        t.partnershipIncome.reserve(t.slipsAtMost);
    const bool told = !t.nonResidentSlips.empty() && t.nonResidentSlips.back().slip == &slip;
    t.partnershipIncome.push_back({&slip,
        &partnership,
        income,
        partnership.reportedOnTheSlip(),
        told ? t.nonResidentSlips.size() - 1 : S::noPlace});
    return t.partnershipIncome.size() - 1;
}

// Most slips hold no foreign amount at all, and a look at the boxes alone passes them by.
[[gnu::always_inline]] inline bool holdsForeignAmount(
    const ForeignSlipBoxes::Kind &kind, const CTaxData_Form &slip)
{
    for (std::size_t r = 0; r < kind.count; ++r) {
        const CFloatField *taxBox = kind.rows[r].countedTax(slip);
        if ((taxBox && taxBox->value != 0.0) || kind.rows[r].incomeOf(slip).value != 0.0)
            return true;
    }
    return false;
}

// The slip's foreign boxes, by its rows of ForeignSlipBoxes, on the entry of its country. Exactly
// zero, not within a cent, makes no entry: the country entries then add up to the totals.
template <class Slip>
[[gnu::noinline]] void addForeignBoxesOfTheCountry(
    S &t, const ForeignSlipBoxes::Kind &kind, ENUMTYPE_SLIP slipId, const Slip &slip)
{
    using Row = ForeignSlipBoxes::Row;
    const double share = kind.share(slip);
    // The lists are made as long as the slip list at once, as the country's own list of slips is,
    // not grown again in every calculation.
    const auto withRoom = [&t](auto &list) -> auto &
    {
        if (list.empty())
            list.reserve(t.slipsAtMost);
        return list;
    };
    // The country's entry is made at the first row that counts an amount; a row of none adds
    // nothing to it.
    S::ForeignCountrySlips *country = nullptr;
    std::size_t partnership = S::noPlace;
    for (std::size_t r = 0; r < kind.count; ++r) {
        const Row &row = kind.rows[r];
        const double given = row.incomeOf(slip).value;
        const CFloatField *taxBox = row.countedTax(slip);
        const double tax = taxBox ? taxBox->value * share : 0.0;
        const bool taxed = taxBox && isNonZeroAmount(*taxBox);
        const bool counts = row.incomeCounts == Row::IncomeCounts::Always || taxed;
        const double income = counts ? given * share : 0.0;
        const bool capped = row.counted == Row::Counted::UpToReportedPartnershipIncome;
        if (capped && given != 0.0)
            partnership = addPartnershipIncome(t, slip, *row.partnership(slip), given * share);
        if (income == 0.0 && tax == 0.0)
            continue;
        if (!country) {
            country = &foreignCountryOf(t, slipId, slip);
            if (kind.business)
                withRoom(country->businessSlips).push_back(country->slips.back());
        }
        const std::size_t i = kind.first + r;
        country->income[i] += income;
        country->tax[i] += tax;
        if (capped && income != 0.0)
            withRoom(country->cappedIncome)
                .push_back({i, &slip, country->slips.back(), income, partnership});
    }
}

// Whether a slip class names the country of its foreign boxes, by a foreignCountryBoxes of its own:
// only such a class can have them.
template <class Slip>
constexpr bool namesItsForeignCountry = std::is_same_v<decltype(&Slip::foreignCountryBoxes),
    SlipForeignCountryBoxes (Slip::*)() const>;

template <class Slip>
[[gnu::always_inline]] inline void addForeignBoxes(S &t, ENUMTYPE_SLIP slipId, const Slip &slip)
{
    if constexpr (namesItsForeignCountry<Slip>) {
        // Each kind of slip is one class: its rows are found once, not at every slip of every
        // pass.
        static const ForeignSlipBoxes::Kind kind = ForeignSlipBoxes::kindOf(slipId);
        if (holdsForeignAmount(kind, slip))
            addForeignBoxesOfTheCountry(t, kind, slipId, slip);
    }
}

// Raises a months maximum to a slip's count when that is larger by a cent or more.
void raiseTo(double &maximum, double candidate)
{
    if (amountExceeds(candidate, maximum))
        maximum = candidate;
}

template <class Gate>
void addRC62(S &t, Taken<TaxData_Slip_RC62, Gate> slip)
{
    postTheRows(t, slip);
}

template <class Gate>
void addRC210(S &t, Taken<TaxData_Slip_RC210, Gate> slip)
{
    using RC210 = TaxData_Slip_RC210;
    t.RC210_box10 += slip(&RC210::box_10);
    t.RC210_box11 += slip(&RC210::box_11);
}

// T3 amounts are the holder's share of each box in dollars, kept by the slip's Calculate02.
template <class Gate>
void addT3Boxes(S &t, Taken<TaxData_Slip_T3, Gate> slip)
{
    using T3 = TaxData_Slip_T3;
    postTheRows(t, slip);
    const double b21 = slip(&T3::box_21_percent);
    t.T3_box21 += b21;
    if (isNonZeroAmount(b21))
        t.T3_hasBox21 = true;
    t.T3_box21LessBox30 += b21 - slip(&T3::box_30_percent);
    if (slip[&T3::box_21_5365].IsChecked())
        t.T3_box21_5365 += b21;

    static const BoxTotal<T3> shares[] = {{&T3::box_22_percent, &S::T3_box22},
        {&T3::box_23_percent, &S::T3_box23},
        {&T3::box_24_percent, &S::T3_box24}};
    addBoxes(t, slip, shares);
    if (!slip[&T3::box_24_T2125].IsChecked())
        t.T3_box24_notT2125 += slip(&T3::box_24_percent);

    t.T3_box25 += slip(&T3::box_25_percent);
    const double b25WithTax
        = isNonZeroAmount(slip(&T3::box_34_percent)) ? slip(&T3::box_25_percent) : 0.0;
    t.T3_box25_withBox34 += b25WithTax;

    const double b26 = slip(&T3::box_26_percent);
    // Box 26 holds the pension of box 31 and the death benefits of box 35, which it is never
    // less than; the part of box 35 above the exemption comes back with the slips' total.
    const double b35 = slip(&T3::box_35_percent);
    if (!slip[&T3::box_26_T2125].IsChecked())
        t.T3_box26LessBox31And35
            += std::max(0.0, std::max(b26, b35) - slip(&T3::box_31_percent) - b35);
    if (slip[&T3::box_26_6810].IsChecked())
        t.T3_box26_6810 += b26;
    if (slip[&T3::box_26_53650].IsChecked())
        t.T3_box26_53650 += b26;

    static const BoxTotal<T3> more[] = {{&T3::box_30_percent, &S::T3_box30},
        {&T3::box_31_percent, &S::T3_box31},
        {&T3::box_32_percent, &S::T3_box32},
        {&T3::box_33_percent, &S::T3_box33},
        {&T3::box_34_percent, &S::T3_box34},
        {&T3::box_35_percent, &S::T3_box35},
        {&T3::box_37_percent, &S::T3_box37},
        {&T3::box_39_percent, &S::T3_box39},
        {&T3::box_49_percent, &S::T3_box49},
        {&T3::box_50_percent, &S::T3_box50},
        {&T3::box_51_percent, &S::T3_box51}};
    addBoxes(t, slip, more);
}

// A true non-resident's T4 leaves its retiring allowances out, with the share of the tax deducted
// that goes with them.
template <class Gate>
void addT4(S &t, Taken<CSlipData_T4, Gate> slip)
{
    using T4 = CSlipData_T4;
    const bool quebec = slip[&T4::box_prov].value == Province::QC;
    const double b14 = slip(&T4::box_14);
    const double b16 = slip(&T4::box_16);
    const bool eiExempt = slip[&T4::box_ei_exempted].IsChecked();

    // A Quebec slip without CPP contributions is a QPP-only slip.
    if (quebec && isNotPositiveAmount(b16))
        ++t.T4_countQPP;
    else
        ++t.T4_countNonQPP;

    t.T4_box14 += b14;
    if (!t.hasIndianExemptIncome && isPositiveAmount(slip(&T4::box_71)))
        t.hasIndianExemptIncome = true;
    if (eiExempt)
        t.T4_box14_eiExempt += b14;
    t.T4_box16 += b16;
    if (quebec) {
        t.T4_box14_QC += b14;
        const double b56 = slip(&T4::box_56);
        t.T4_ppipInsurable_QC += isPositiveAmount(b56) ? b56 : b14;
    } else {
        t.T4_box14_outsideQC += b14;
    }

    postTheRows(t, slip);
    static const BoxTotal<T4> early[]
        = {{&T4::box_18, &S::T4_box18}, {&T4::box_22, &S::T4_box22}, {&T4::box_24, &S::T4_box24}};
    addBoxes(t, slip, early, 1.0);

    // box_29 holds the employment code as an index: 0 code 11, 1 code 12, 2 code 13.
    switch (slip[&T4::box_29].value) {
    case 0:
        t.T4_hasCode11 = true;
        t.T4_code11Income += slip(&T4::box_29_code11_grossincome);
        break;
    case 1:
        t.T4_hasCode12 = true;
        t.T4_code12Income += slip(&T4::box_29_code12_grossincome);
        break;
    case 2:
        t.T4_hasCode13 = true;
        t.T4_code13Income += slip(&T4::box_29_code13_grossincome);
        break;
    default:
        break;
    }

    t.T4_box30 += slip(&T4::box_30);
    if (slip[&T4::box_31_iForZoneAorB].value == 0)
        t.T4_box31_zoneA += slip(&T4::box_31);
    else if (slip[&T4::box_31_iForZoneAorB].value == 1)
        t.T4_box31_zoneB += slip(&T4::box_31);

    static const BoxTotal<T4> middle[] = {{&T4::box_39, &S::T4_box39},
        {&T4::box_41, &S::T4_box41},
        {&T4::box_43, &S::T4_box43},
        {&T4::box_46, &S::T4_box46},
        {&T4::box_46_government, &S::T4_box46Government},
        {&T4::box_55, &S::T4_box55}};
    addBoxes(t, slip, middle);
    if (eiExempt)
        t.T4_box55_eiExempt += slip(&T4::box_55);

    t.T4_box17 += slip(&T4::box_17);
    t.T4_box26 += slip(&T4::box_26);
    const bool cppExempt = slip[&T4::box_cpp_exempted].IsChecked();
    if (!isNonZeroAmount(b16) && quebec) {
        t.T4_box26_QPP += slip(&T4::box_26);
        if (cppExempt)
            t.T4_cppExemptOnQPP = true;
    } else {
        t.T4_box26_CPP += slip(&T4::box_26);
        if (cppExempt)
            t.T4_cppExemptOnCPP = true;
    }
    if (!eiExempt)
        t.T4_allEIExempt = false;

    const double box66 = slip(&T4::box_66);
    const double box67 = slip(&T4::box_67);
    // Outside Quebec the slip has no RL-1 box E (its Calculate02 clears it).
    if (quebec)
        addQuebecTaxWithheld(t, slip(&T4::box_tax_quebec), b14 + box66 + box67);

    static const BoxTotal<T4> late[] = {{&T4::box_71, &S::T4_box71}, {&T4::box_85, &S::T4_box85}};
    addBoxes(t, slip, late);
    if (slip[&T4::box_85_claimed].IsChecked())
        t.T4_box85_claimed += slip(&T4::box_85);
    t.T4_box87 += slip(&T4::box_87);
    t.T4_box88 += slip(&T4::box_88);

    // Retiring allowances taxed on a slip that has no employment income.
    if (isPositiveAmount(slip(&T4::box_22)) && !isNonZeroAmount(b14)) {
        if (isPositiveAmount(box66))
            t.T4_box66_67_taxedWithoutBox14 += box66;
        if (isPositiveAmount(box67))
            t.T4_box66_67_taxedWithoutBox14 += box67;
    }
    const bool fisher = slip[&T4::box_fisher_related].IsChecked();
    if (fisher && isPositiveAmount(slip.asDeducted(&T4::box_22)))
        t.T4_fisherBox14Taxed += b14;
    if (fisher)
        t.T4_hasFisher = true;
    // Made as long as the slip list at once, not grown again in every calculation.
    if (t.T4_contributions.empty())
        t.T4_contributions.reserve(t.slipsAtMost);
    t.T4_contributions.push_back(
        {quebec, cppExempt, b14, b16, slip(&T4::box_17), slip(&T4::box_26)});
}

// T5 amounts are the claimed shares that the slip's Calculate02 keeps beside each box. Inlined
// with addT5: every calculation adds every T5.
template <class Gate>
[[gnu::always_inline]] inline void addT5Boxes(S &t, Taken<TaxData_Slip_T5, Gate> slip)
{
    using T5 = TaxData_Slip_T5;
    static const BoxTotal<T5> rows[] = {{&T5::box_10_percent, &S::T5_box10},
        {&T5::box_11_percent, &S::T5_box11},
        {&T5::box_12_percent, &S::T5_box12},
        {&T5::box_13_percent, &S::T5_box13},
        {&T5::box_9909_percent, &S::T5_box9909},
        {&T5::box_9910_percent, &S::T5_box9910},
        {&T5::box_9911_percent, &S::T5_box9911},
        {&T5::box_9912_percent, &S::T5_box9912},
        {&T5::box_14_percent, &S::T5_box14},
        {&T5::box_15_percent, &S::T5_box15},
        {&T5::box_16_percent, &S::T5_box16}};
    addBoxes(t, slip, rows);
    if (slip[&T5::box_17_workorinvention].IsChecked())
        t.T5_box17_workOrInvention += slip(&T5::box_17_percent);
    else
        t.T5_box17_other += slip(&T5::box_17_percent);
    t.T5_box18 += slip(&T5::box_18_percent);
    if (slip[&T5::box_spousedeceased].IsChecked() || t.personIs65OrOlder)
        t.T5_box19_spouseDeceasedOr65 += slip(&T5::box_19_percent);
    else
        t.T5_box19_other += slip(&T5::box_19_percent);
    static const BoxTotal<T5> eligible[] = {{&T5::box_24_percent, &S::T5_box24},
        {&T5::box_25_percent, &S::T5_box25},
        {&T5::box_26_percent, &S::T5_box26}};
    addBoxes(t, slip, eligible);
}

template <class Gate>
void addT4E(S &t, Taken<TaxData_Slip_T4E, Gate> slip)
{
    using T4E = TaxData_Slip_T4E;
    postTheRows(t, slip);
    if (isPositiveAmount(slip(&T4E::box_7)))
        t.T4E_box7 = slip(&T4E::box_7); // the last slip's rate, not a sum
    const double b14 = slip(&T4E::box_14);
    const double b18 = slip(&T4E::box_18);
    addQuebecTaxWithheld(t, slip(&T4E::box_23), std::max(0.0, b14 - b18));

    static const BoxTotal<T4E> rows[] = {{&T4E::box_15, &S::T4E_box15},
        {&T4E::box_17, &S::T4E_box17},
        {&T4E::box_18, &S::T4E_box18},
        {&T4E::box_20, &S::T4E_box20},
        {&T4E::box_21, &S::T4E_box21}};
    addBoxes(t, slip, rows);

    // A repayment with a COVID part is claimed through that part only.
    if (!isNonZeroAmount(slip(&T4E::box_30_F23210)))
        t.T4E_box30 += slip(&T4E::box_30);
    else
        t.T4E_box30_F23210 += slip(&T4E::box_30_F23210);

    static const BoxTotal<T4E> late[] = {{&T4E::box_33, &S::T4E_box33},
        {&T4E::box_36, &S::T4E_box36},
        {&T4E::box_37, &S::T4E_box37}};
    addBoxes(t, slip, late);
    if (isPositiveAmount(slip(&T4E::box_22)))
        t.T4E_box14_withTax += b14;
    if (slip[&T4E::box_IsIndian].IsChecked()) {
        t.T4E_box18_indian += b18;
        t.hasIndianExemptIncome = true;
    }
}

template <class Gate>
void addT4RSP(S &t, Taken<TaxData_Slip_T4RSP, Gate> slip)
{
    using T4RSP = TaxData_Slip_T4RSP;
    if (slip[&T4RSP::box_bSpouseDeath].IsChecked())
        t.T4RSP_box16_spouseDeath += slip(&T4RSP::box_16);
    else
        t.T4RSP_box16_other += slip(&T4RSP::box_16);

    postTheRows(t, slip);
    static const BoxTotal<T4RSP> rows[]
        = {{&T4RSP::box_25, &S::T4RSP_box25}, {&T4RSP::box_27, &S::T4RSP_box27}};
    addBoxes(t, slip, rows);

    // Other income and deductions apart; the deductions are kept as a positive total.
    if (isPositiveAmount(slip(&T4RSP::box_28)))
        t.T4RSP_box28 += slip(&T4RSP::box_28);
    else
        t.T4RSP_box28_negative -= slip(&T4RSP::box_28);
    addQuebecTaxWithheld(t,
        slip(&T4RSP::box_qc_tax),
        slip(&T4RSP::box_16) + slip(&T4RSP::box_18) + slip(&T4RSP::box_20) + slip(&T4RSP::box_22)
            + slip(&T4RSP::box_26) + std::max(0.0, slip(&T4RSP::box_28)) + slip(&T4RSP::box_34));
    if (slip[&T4RSP::box_bSpouseRRSP].IsChecked())
        t.T4RSP_spousalAmounts
            += slip(&T4RSP::box_20) + slip(&T4RSP::box_22) + slip(&T4RSP::box_26);
}

template <class Gate>
void addT4AOAS(S &t, Taken<CSlipData_T4AOAS, Gate> slip)
{
    using OAS = CSlipData_T4AOAS;
    postTheRows(t, slip);
    static const BoxTotal<OAS> rows[] = {{&OAS::box_19, &S::T4AOAS_box19},
        {&OAS::box_20, &S::T4AOAS_box20},
        {&OAS::box_23, &S::T4AOAS_box23}};
    addBoxes(t, slip, rows);
    // Box 23 is the Quebec income tax deducted from the pension of box 18.
    addQuebecTaxWithheld(t, slip(&OAS::box_23), slip(&OAS::box_18));
}

template <class Gate>
void addT4AP(S &t, Taken<TaxData_Slip_T4AP, Gate> slip)
{
    using T4AP = TaxData_Slip_T4AP;
    postTheRows(t, slip);
    t.T4AP_box14 += slip(&T4AP::box_14);
    if (isPositiveAmount(slip(&T4AP::box_14)) && slip[&T4AP::box_FirstYearRetirement].IsChecked())
        t.T4AP_firstYearRetirement = true;

    // Months of benefits count only on a slip that pays retirement or disability benefits.
    // No CPP or QPP contributions are due for the months a disability pension of either plan is
    // paid, so the slips of both plans (and those whose plan is unanswered) feed the months that
    // leave the contribution months.
    if (isNonZeroAmount(slip(&T4AP::box_14)) || isNonZeroAmount(slip(&T4AP::box_16))) {
        raiseTo(t.T4AP_maxBox21, slip(&T4AP::box_21));
        raiseTo(t.T4AP_maxBox23, slip(&T4AP::box_23));
        raiseTo(t.T4AP_maxBox21_QPP, slip(&T4AP::box_21));
        raiseTo(t.T4AP_maxBox23_QPP, slip(&T4AP::box_23));
    }

    addQuebecTaxWithheld(t, slip(&T4AP::box_qc_tax), slip(&T4AP::box_20));
    if (slip[&T4AP::box_IsIndian].IsChecked()) {
        t.T4AP_box20_indian += slip(&T4AP::box_20);
        t.hasIndianExemptIncome = true;
    }
    if (isNonZeroAmount(slip(&T4AP::box_18)) || isNonZeroAmount(slip(&T4AP::box_22)))
        t.T4AP_box18_nonZero += slip(&T4AP::box_18);
}

// The taxable part of a scholarship on one slip: code 0 less the 500 exemption, code 1 exempt.
template <class Gate>
double scholarshipWithTax(Taken<TaxData_Slip_T4A, Gate> slip)
{
    using T4A = TaxData_Slip_T4A;
    const double b105 = slip(&T4A::box_105);
    if (!isPositiveAmount(b105))
        return 0.0;
    switch (slip[&T4A::box_105_edueligible].value) {
    case 0:
        return std::max(0.0, b105 - 500.0);
    case 1:
        return 0.0;
    default:
        return b105;
    }
}

// The income of the slip that tax is withheld on, as the return takes it; the scholarship
// exemption comes off each slip here.
template <class Gate>
double incomeWithTax(Taken<TaxData_Slip_T4A, Gate> slip)
{
    using T4A = TaxData_Slip_T4A;
    double withTax = slip(&TaxData_Slip_T4A::box_18) + scholarshipWithTax(slip);
    static const CFloatField T4A::*const taxedBoxes[] = {&T4A::box_28,
        &T4A::box_30,
        &T4A::box_40,
        &T4A::box_107,
        &T4A::box_127,
        &T4A::box_198,
        &T4A::box_199,
        &T4A::box_200,
        &T4A::box_202,
        &T4A::box_203,
        &T4A::box_204,
        &T4A::box_211};
    for (const auto taxed : taxedBoxes)
        withTax += slip(taxed);
    return withTax;
}

// A true non-resident's T4A leaves its Part XIII boxes out, with the share of the tax deducted
// that goes with them.
template <class Gate>
void addT4A(S &t, Taken<TaxData_Slip_T4A, Gate> slip)
{
    using T4A = TaxData_Slip_T4A;
    const bool indian = slip[&T4A::box_isIndian].IsChecked();
    postTheRows(t, slip);

    t.T4A_box20 += slip(&T4A::box_20);
    const double deducted = slip(&T4A::box_22);
    if (slip[&T4A::box_24_6810].IsChecked())
        t.T4A_box24_6810 += slip(&T4A::box_24);
    t.T4A_box28_6811 += slip(&T4A::box_ws_28_6811);
    t.T4A_box28_6810 += slip(&T4A::box_ws_28_6810);
    t.T4A_box104LessResearch
        += std::max(0.0, slip(&T4A::box_104) - slip(&T4A::box_28_code04_researchexp));
    t.T4A_wageLossPremium += slip(&T4A::box_wageloss_premium_9916);

    static const BoxTotal<T4A> plans[]
        = {{&T4A::box_40, &S::T4A_box40}, {&T4A::box_46, &S::T4A_box46}};
    addBoxes(t, slip, plans, 1.0);

    if (isPositiveAmount(deducted)
        && (!slip[&T4A::box_not_5345].IsChecked() || !isNonZeroAmount(slip(&T4A::box_16))))
        t.T4A_incomeWithTax += incomeWithTax(slip);
    // The Quebec tax goes with the income the return takes, as the tax of box 22 does; it is
    // withheld on the pension and annuities too.
    addQuebecTaxWithheld(
        t, slip(&T4A::box_qc_tax), slip(&T4A::box_16) + slip(&T4A::box_24) + incomeWithTax(slip));

    if (slip[&T4A::box_124_iForZoneAorB].value == 0)
        t.T4A_box124_zoneA += slip(&T4A::box_124);
    else if (slip[&T4A::box_124_iForZoneAorB].value == 1)
        t.T4A_box124_zoneB += slip(&T4A::box_124);
    t.T4A_box48 += slip(&T4A::box_48);
    switch (slip[&T4A::box_105_edueligible].value) {
    case 0:
        t.T4A_box105_code0 += slip(&T4A::box_105);
        break;
    case 1:
        t.T4A_box105_code1 += slip(&T4A::box_105);
        break;
    default:
        t.T4A_box105_code2 += slip(&T4A::box_105);
        break;
    }
    t.T4A_box196 += slip(&T4A::box_196);

    static const BoxTotal<T4A> benefits[] = {{&T4A::box_106, &S::T4A_box106},
        {&T4A::box_107, &S::T4A_box107},
        {&T4A::box_128, &S::T4A_box128}};
    addBoxes(t, slip, benefits, 1.0);

    t.T4A_box135 += slip(&T4A::box_135);
    if (slip[&T4A::box_135_claimed].IsChecked())
        t.T4A_box135_claimed += slip(&T4A::box_135);

    // The line 13000 worksheet shows the CRB, CRSB and CRCB apart.
    static const BoxTotal<T4A> covid[]
        = {{&T4A::box_202, &S::T4A_box202}, {&T4A::box_204, &S::T4A_box204}};
    addBoxes(t, slip, covid);
    if (!indian)
        t.T4A_box203 += slip(&T4A::box_203);

    if (isPositiveAmount(slip(&T4A::box_16)))
        t.pensionTaxDeducted += deducted;
}

template <class Gate>
void addT2202(S &t, Taken<TaxData_Slip_T2202, Gate> slip)
{
    for (const TaxData_Slip_T2202::SessionRow &session :
        slip[&TaxData_Slip_T2202::box_session_rows]) {
        t.T2202_partTimeMonths += session.partTimeMonths.value;
        t.T2202_fullTimeMonths += session.fullTimeMonths.value;
        if (isNonZeroAmount(session.partTimeMonths))
            t.T2202_feesPartTimeSessions += session.fees.value;
        else
            t.T2202_feesOtherSessions += session.fees.value;
    }
}

template <class Gate>
void addT5007(S &t, Taken<CSlipData_T5007, Gate> slip)
{
    using T5007 = CSlipData_T5007;
    postTheRows(t, slip);
    if (slip[&T5007::fld_bIsIndian].IsChecked())
        t.hasIndianExemptIncome = true;
    if (slip[&T5007::prov].value == Province::MB) {
        if (amountExceeds(t.T5007_MB_minBox14, slip(&T5007::box_14)))
            t.T5007_MB_minBox14 = slip(&T5007::box_14);
        if (isPositiveAmount(slip(&T5007::box_11)))
            t.T5007_MB_hasBox11 = true;
    }
}

// The person's claimed part of a partnership slip; a non-resident's return leaves its foreign
// non-business boxes out.
template <class Gate>
void addT5013(S &t, Taken<TaxData_Slip_T5013, Gate> slip)
{
    using T5013 = TaxData_Slip_T5013;
    const double share = slip(&T5013::box_percent) / 100.0;
    postTheRows(t, slip, AtShare {share});
    static const BoxTotal<T5013> rows[] = {{&T5013::box_101, &S::T5013_box101},
        {&T5013::box_103, &S::T5013_box103},
        {&T5013::box_104, &S::T5013_box104},
        {&T5013::box_23, &S::T5013_box23},
        {&T5013::box_108, &S::T5013_box108},
        {&T5013::box_50, &S::T5013_box50},
        {&T5013::box_51_1, &S::T5013_box51_1},
        {&T5013::box_52_1, &S::T5013_box52_1},
        {&T5013::box_55, &S::T5013_box55},
        {&T5013::box_56, &S::T5013_box56},
        {&T5013::box_57, &S::T5013_box57}};
    addBoxes(t, slip, rows, share);
    if (slip[&T5013::box_m_isForeignSlip].IsChecked())
        t.T5013_box146_foreign += slip(&T5013::box_146) * share;
    else
        t.T5013_box146 += slip(&T5013::box_146) * share;
    static const BoxTotal<T5013> late[]
        = {{&T5013::box_210, &S::T5013_box210}, {&T5013::box_70, &S::T5013_box70}};
    addBoxes(t, slip, late, share);
}

template <class Gate>
void addT4RIF(S &t, Taken<TaxData_Slip_T4RIF, Gate> slip)
{
    using T4RIF = TaxData_Slip_T4RIF;
    const bool spouseDeath = slip[&T4RIF::box_spousedeath].IsChecked();
    const bool spouseDeathOr65 = spouseDeath || t.personIs65OrOlder;
    const bool taxWithheld = isPositiveAmount(slip(&T4RIF::box_28));
    const double b16 = slip(&T4RIF::box_16);
    const double b22 = slip(&T4RIF::box_22);
    postTheRows(t, slip);

    if (!spouseDeathOr65 && taxWithheld)
        t.T4RIF_amountsWithTax += b16;

    if (isPositiveAmount(b22)) {
        if (spouseDeath || (slip[&T4RIF::box_deathRRIF].IsChecked() && t.personIs65OrOlder)) {
            t.T4RIF_box22_spouseDeath += b22;
        } else {
            t.T4RIF_box22 += b22;
            if (taxWithheld)
                t.T4RIF_amountsWithTax += b22;
        }
    } else {
        t.T4RIF_box22_negative -= b22;
    }
    t.T4RIF_box24 += slip(&T4RIF::box_24);

    addQuebecTaxWithheld(t, slip(&T4RIF::box_qc_tax), b16);
    if (isPositiveAmount(b16))
        t.pensionTaxDeducted += slip(&T4RIF::box_28);
}

// A true non-resident's T4PS leaves its foreign boxes out.
template <class Gate>
void addT4PS(S &t, Taken<TaxData_Slip_T4PS, Gate> slip)
{
    using T4PS = TaxData_Slip_T4PS;
    postTheRows(t, slip);
    static const BoxTotal<T4PS> rows[] = {{&T4PS::box_24, &S::T4PS_box24},
        {&T4PS::box_25, &S::T4PS_box25},
        {&T4PS::box_26, &S::T4PS_box26},
        {&T4PS::box_30, &S::T4PS_box30},
        {&T4PS::box_31, &S::T4PS_box31},
        {&T4PS::box_32, &S::T4PS_box32},
        {&T4PS::box_34, &S::T4PS_box34},
        {&T4PS::box_35, &S::T4PS_box35},
        {&T4PS::box_37, &S::T4PS_box37},
        {&T4PS::box_38, &S::T4PS_box38},
        {&T4PS::box_39, &S::T4PS_box39},
        {&T4PS::box_41, &S::T4PS_box41}};
    addBoxes(t, slip, rows);
    // The foreign parts of boxes 35 and 34 a return keeps off come off the boxes' lines too.
    const auto keptOffPart = [&slip](CFloatField T4PS::*part, CFloatField T4PS::*whole) {
        return std::clamp(slip.keptOff(part), 0.0, std::max(0.0, slip(whole)));
    };
    t.T4PS_box35 -= keptOffPart(&T4PS::box_37, &T4PS::box_35);
    t.T4PS_box34 -= keptOffPart(&T4PS::box_38, &T4PS::box_34);
}

template <class Gate>
void addT5006(S &t, Taken<TaxData_Slip_T5006, Gate> slip)
{
    using T5006 = TaxData_Slip_T5006;
    t.T5006_box8LessAssisted += std::max(0.0, slip(&T5006::box_8) - slip(&T5006::box_8_assis));
    t.T5006_box10LessAssisted += std::max(0.0, slip(&T5006::box_10) - slip(&T5006::box_10_assis));
    postTheRows(t, slip);
}

template <class Gate>
void addT4ARCA(S &t, Taken<TaxData_Slip_T4ARCA, Gate> slip)
{
    using RCA = TaxData_Slip_T4ARCA;
    postTheRows(t, slip);
    static const BoxTotal<RCA> rows[]
        = {{&RCA::box_12, &S::T4ARCA_box12}, {&RCA::box_17, &S::T4ARCA_box17}};
    addBoxes(t, slip, rows);
    addQuebecTaxWithheld(t,
        slip(&RCA::box_qc_tax),
        slip(&RCA::box_14) + slip(&RCA::box_16) + slip(&RCA::box_18) + slip(&RCA::box_20));
}

template <class Gate>
void addT1204(S &t, Taken<TaxData_Slip_T1204, Gate>)
{
    // Its boxes are for information only, as its rows say: the return needs only that it has one.
    ++t.T1204_count;
}

template <class Gate>
void addPRPP(S &t, Taken<TaxData_Slip_PRPP, Gate> slip)
{
    using PRPP = TaxData_Slip_PRPP;
    postTheRows(t, slip);
    static const BoxTotal<PRPP> rows[] = {{&PRPP::box_EmployeeAmtCurYear, &S::PRPP_employeeCurYear},
        {&PRPP::box_EmployeeAmtPriorYear, &S::PRPP_employeePriorYear},
        {&PRPP::box_EmployeeAmtExemptIncCurYear, &S::PRPP_employeeExemptCurYear},
        {&PRPP::box_EmployeeAmtExemptIncPriorYear, &S::PRPP_employeeExemptPriorYear}};
    addBoxes(t, slip, rows);
}

template <class Gate>
void addT5003(S &t, Taken<CSlipData_T5003, Gate> slip)
{
    t.T5003_box11 += slip(&CSlipData_T5003::box_11);
}

// A true non-resident's T4FHSA leaves its taxable amounts out, with their tax deducted; its
// contributions and transfers stay.
template <class Gate>
void addT4FHSA(S &t, Taken<TaxData_Slip_T4FHSA, Gate> slip)
{
    using FHSA = TaxData_Slip_T4FHSA;
    postTheRows(t, slip);
    static const BoxTotal<FHSA> rows[] = {{&FHSA::box_18, &S::T4FHSA_box18},
        {&FHSA::box_20, &S::T4FHSA_box20},
        {&FHSA::box_30, &S::T4FHSA_box30},
        {&FHSA::box_32, &S::T4FHSA_box32},
        {&FHSA::box_34, &S::T4FHSA_box34},
        {&FHSA::box_36, &S::T4FHSA_box36},
        {&FHSA::box_38, &S::T4FHSA_box38}};
    addBoxes(t, slip, rows, 1.0);
    addQuebecTaxWithheld(t,
        slip(&FHSA::box_qc_tax),
        slip(&FHSA::box_22) + slip(&FHSA::box_24) + slip(&FHSA::box_26) + slip(&FHSA::box_28));
}

// Adds the slip, when there is one of the slip's class, as the return takes it: apart where the
// return leaves some of its boxes off, else whole; a slip the return does not report adds none of
// its boxes. Its foreign boxes, which its foreign rows read for the T2209 whether or not the return
// keeps them off its lines, go on the entry of its country.
template <class Slip, class Add>
[[gnu::always_inline]] inline void addTaken(S &t,
    ENUMTYPE_SLIP slipId,
    const Slip *slip,
    const NonResidentSlipIncome::OfSlip *apart,
    bool reported,
    Add add)
{
    if (!slip)
        return;
    if (reported) {
        if (apart)
            add(Taken<Slip, Apart>(*slip, Apart {apart}));
        else
            add(Taken<Slip, Whole>(*slip, Whole {}));
    }
    addForeignBoxes(t, slipId, *slip);
}

// A partnership slip that names the place of its permanent establishment, whether or not the
// return keeps the slip off; nearly all name none and are passed by at once.
void addPartnershipPlace(S &t, const TaxData_Slip_T5013 *slip)
{
    if (!slip || slip->box_placeOfBusiness.value == Province::None)
        return;
    const PlaceOfBusiness place = PartnershipSlipPlace::of(*slip);
    if (place.named())
        t.placedPartnerships.push_back({place, PartnershipSlipPlace::businessIncome(*slip)});
}

// Two decimals with thousands separators: "12,345.67", "-800.00".
QString formatSummaryAmount(double value)
{
    if (!std::isfinite(value) || !isNonZeroAmount(value))
        value = 0.0;
    return formatMoney(value, 2, MoneyGrouping::Thousands);
}

void summaryTableStart(CString &html)
{
    html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
}

void summaryTableRow(CString &html, const QString &first, const char *second, const char *third)
{
    html += "<tr><td>";
    html += CString(first);
    html += "</td><td>";
    html += second;
    html += "</td><td>";
    html += third;
    html += "</td></tr>\n";
}

void summaryTableEnd(CString &html)
{
    html += "</table>\n";
}

struct SummaryRow
{
    double amount;
    const char *label;
};

template <size_t N>
int writeSummary(CString &html, const SummaryRow (&rows)[N])
{
    summaryTableStart(html);
    summaryTableRow(html, QStringLiteral("Amounts"), "Totalled into", "");
    for (const SummaryRow &row : rows)
        summaryTableRow(html, formatSummaryAmount(row.amount), row.label, "");
    summaryTableEnd(html);
    return 0;
}

// What the totals take of a slip: when it adds anything, its boxes (apart where the return takes
// some off) or, on a slip not reported, its foreign boxes alone.
struct TakenOfTheSlip
{
    bool adds = true;
    bool reported = true;
    const NonResidentSlipIncome::OfSlip *apart = nullptr;
};

// A return taxed on income earned in Canada only: records what it leaves off of the slip, and
// tells addSlip which boxes it takes. Kept out of addSlip, whose every call on another return
// stays as short as before; the answer comes back in registers.
[[gnu::noinline]] TakenOfTheSlip leaveOff(S &t, ENUMTYPE_SLIP slipId, const CTaxData_Form &slip)
{
    NonResidentSlipIncome::OfSlip &off = t.nonResidentScratch;
    NonResidentSlipIncome::of(slip, t.returnKind, off, t.deathBenefitExemption);
    if (off.toBeTold) {
        // Made as long as the slip list at once, not grown again in every calculation.
        if (t.nonResidentSlips.empty())
            t.nonResidentSlips.reserve(t.slipsAtMost);
        t.nonResidentSlips.push_back({slipId, &slip, off.told, off.payer, off.leftOff});
        // Only a section 217 return's slips report benefits.
        if (!off.benefits.empty())
            t.section217Benefits.insert(
                t.section217Benefits.end(), off.benefits.begin(), off.benefits.end());
    }
    // A slip left off whole adds nothing, but for the foreign boxes of a kind that has them (a T3,
    // a T5), on the T2209 of its country, which says why the return gives no credit. Each kind is
    // asked once.
    if (off.wholeSlip) {
        static const std::array<bool, Global_Slips_Num> foreignBoxes = [] {
            std::array<bool, Global_Slips_Num> kinds {};
            for (ENUMTYPE_SLIP kind = 0; kind < Global_Slips_Num; ++kind)
                kinds[kind] = ForeignSlipBoxes::hasForeignBoxes(kind);
            return kinds;
        }();
        return {slipId >= 0 && slipId < Global_Slips_Num && foreignBoxes[slipId], false, nullptr};
    }
    return {true, true, off.takesBoxesApart() ? &off : nullptr};
}

} // namespace

double STRUCT_SLIPDATA_CALCULATION::qppPensionableEarnings(double qppCap, bool electedOnCpt20) const
{
    double total = 0.0;
    for (const T4Contributions &slip : T4_contributions) {
        if (!slip.quebec || isPositiveAmount(slip.box16))
            continue;
        if (!slip.cppExempt)
            total += std::min(qppCap, slip.box26);
        else if (electedOnCpt20)
            total += std::min(qppCap, slip.box14);
    }
    return total;
}

double STRUCT_SLIPDATA_CALCULATION::cppPensionableEarnings(bool electedOnCpt20) const
{
    const double ympe = CurrentFederalYear.cpp.maximumPensionableEarnings;
    double total = 0.0;
    for (const T4Contributions &slip : T4_contributions) {
        if (!slip.quebec) {
            if (!slip.cppExempt)
                total += std::min(ympe, slip.box26);
            else if (electedOnCpt20)
                total += std::min(ympe, slip.box14);
        } else if (isPositiveAmount(slip.box16) && isNotPositiveAmount(slip.box17)
            && isNotNegativeAmount(slip.box17)) {
            total += slip.box26;
        }
    }
    return total;
}

double STRUCT_SLIPDATA_CALCULATION::line13000EarnedIncome() const
{
    return postedByTheRows.earnedIncome;
}

void STRUCT_SLIPDATA_CALCULATION::startAgain()
{
    // The lists, emptied, are kept with their room through a fresh object in this one's place;
    // a list not named here starts again without its room.
    const auto lists = [](STRUCT_SLIPDATA_CALCULATION &t) {
        return std::tie(t.T4_contributions,
            t.foreignCountries,
            t.nonResidentSlips,
            t.partnershipIncome,
            t.placedPartnerships,
            t.section217Benefits,
            t.nonResidentScratch.benefits,
            t.nonResidentScratch.boxesLeftOut);
    };
    auto kept = std::apply(
        [](auto &...list) {
            (list.clear(), ...);
            return std::make_tuple(std::move(list)...);
        },
        lists(*this));
    this->~STRUCT_SLIPDATA_CALCULATION();
    new (this) STRUCT_SLIPDATA_CALCULATION();
    lists(*this) = std::move(kept);
}

void STRUCT_SLIPDATA_CALCULATION::addSlip(ENUMTYPE_SLIP slipId, const CTaxData_Form *slip)
{
    // What a return taxed on income earned in Canada only leaves off; other returns take every
    // box, as it stands.
    const NonResidentSlipIncome::OfSlip *apart = nullptr;
    bool reported = true;
    if (slip && ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(returnKind)) {
        const TakenOfTheSlip taken = leaveOff(*this, slipId, *slip);
        if (!taken.adds)
            return;
        apart = taken.apart;
        reported = taken.reported;
    }
    S &t = *this;
    // Each cast once: every calculation adds every slip.
    switch (slipId) {
    case Slip::T4:
        addTaken(t, slipId, recordCast<const CSlipData_T4>(slip), apart, reported, [&t](auto s) {
            addT4(t, s);
        });
        break;
    case Slip::T4A:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4A>(slip), apart, reported, [&t](auto s) {
                addT4A(t, s);
            });
        break;
    case Slip::T4AP:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4AP>(slip), apart, reported, [&t](auto s) {
                addT4AP(t, s);
            });
        break;
    case Slip::T4RSP:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4RSP>(slip), apart, reported, [&t](auto s) {
                addT4RSP(t, s);
            });
        break;
    case Slip::T4E:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4E>(slip), apart, reported, [&t](auto s) {
                addT4E(t, s);
            });
        break;
    case Slip::T4AOAS:
        addTaken(
            t, slipId, recordCast<const CSlipData_T4AOAS>(slip), apart, reported, [&t](auto s) {
                addT4AOAS(t, s);
            });
        break;
    case Slip::T4RIF:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4RIF>(slip), apart, reported, [&t](auto s) {
                addT4RIF(t, s);
            });
        break;
    case Slip::T5:
        addTaken(t, slipId, recordCast<const TaxData_Slip_T5>(slip), apart, reported, [&t](auto s) {
            addT5Boxes(t, s);
        });
        break;
    case Slip::T3:
        addTaken(t, slipId, recordCast<const TaxData_Slip_T3>(slip), apart, reported, [&t](auto s) {
            addT3Boxes(t, s);
        });
        break;
    case Slip::T5013: {
        const auto *t5013 = recordCast<const TaxData_Slip_T5013>(slip);
        addPartnershipPlace(t, t5013);
        addTaken(t, slipId, t5013, apart, reported, [&t](auto s) { addT5013(t, s); });
        break;
    }
    case Slip::T4PS:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4PS>(slip), apart, reported, [&t](auto s) {
                addT4PS(t, s);
            });
        break;
    case Slip::T5003:
        addTaken(
            t, slipId, dynamic_cast<const CSlipData_T5003 *>(slip), apart, reported, [&t](auto s) {
                addT5003(t, s);
            });
        break;
    case Slip::T5007:
        addTaken(t, slipId, recordCast<const CSlipData_T5007>(slip), apart, reported, [&t](auto s) {
            addT5007(t, s);
        });
        break;
    case Slip::T4ARCA:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4ARCA>(slip), apart, reported, [&t](auto s) {
                addT4ARCA(t, s);
            });
        break;
    case Slip::T5006:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T5006>(slip), apart, reported, [&t](auto s) {
                addT5006(t, s);
            });
        break;
    case Slip::RC62:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_RC62>(slip), apart, reported, [&t](auto s) {
                addRC62(t, s);
            });
        break;
    case Slip::RC210:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_RC210>(slip), apart, reported, [&t](auto s) {
                addRC210(t, s);
            });
        break;
    case Slip::MBShelter:
        addTaken(t,
            slipId,
            dynamic_cast<const TaxData_Slip_MBShelterAssist *>(slip),
            apart,
            reported,
            // Its one box is for information only, as its row says: the T5007 counts the benefit.
            [](auto) {});
        break;
    case Slip::PRPP:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_PRPP>(slip), apart, reported, [&t](auto s) {
                addPRPP(t, s);
            });
        break;
    case Slip::T1204:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T1204>(slip), apart, reported, [&t](auto s) {
                addT1204(t, s);
            });
        break;
    case Slip::NR4:
        addTaken(t,
            slipId,
            recordCast<const TaxData_Slip_NR4>(slip),
            apart,
            reported,
            // Its lines go by their income codes, which the calculation reads from the slips.
            [](auto) {});
        break;
    case Slip::T2202:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T2202>(slip), apart, reported, [&t](auto s) {
                addT2202(t, s);
            });
        break;
    case Slip::T4FHSA:
        addTaken(
            t, slipId, recordCast<const TaxData_Slip_T4FHSA>(slip), apart, reported, [&t](auto s) {
                addT4FHSA(t, s);
            });
        break;
    default:
        break;
    }
}

QString STRUCT_SLIPDATA_CALCULATION::slipName(ENUMTYPE_SLIP slipId, const CString &payer)
{
    QString name = QString::fromUtf8(Global_Slips_Info[slipId].shortName);
    if (!payer.IsEmpty())
        name += QStringLiteral(" - ") + payer.toQString();
    return name;
}

bool STRUCT_SLIPDATA_CALCULATION::ForeignCountrySlips::callsForForm() const
{
    return std::any_of(tax.begin(), tax.end(), [](double paid) { return ::isNonZeroAmount(paid); });
}

bool STRUCT_SLIPDATA_CALCULATION::callsForForeignTaxForm() const
{
    return std::any_of(foreignCountries.begin(),
        foreignCountries.end(),
        [](const ForeignCountrySlips &country) { return country.callsForForm(); });
}

STRUCT_SLIPDATA_CALCULATION::ForeignCountrySlips &
STRUCT_SLIPDATA_CALCULATION::foreignCountryByValue(const QString &key, const CString &country)
{
    auto found = std::find_if(foreignCountries.begin(),
        foreignCountries.end(),
        [&key](const ForeignCountrySlips &entry) { return entry.key == key; });
    if (found != foreignCountries.end())
        return *found;
    foreignCountries.push_back({});
    foreignCountries.back().slips.reserve(slipsAtMost);
    foreignCountries.back().key = key;
    foreignCountries.back().country = country.toQString().trimmed();
    foreignCountries.back().income.assign(ForeignSlipBoxes::rows().size(), 0.0);
    foreignCountries.back().tax.assign(ForeignSlipBoxes::rows().size(), 0.0);
    return foreignCountries.back();
}

void STRUCT_SLIPDATA_CALCULATION::completeTotals()
{
    // The 500 scholarship exemption applies once, to the total of the slips that claim it.
    T4A_box105_taxable += std::max(0.0, T4A_box105_code0 - 500.0) + T4A_box105_code2;
    T4A_box196_taxed = std::max(0.0, std::min(T4A_box196, T4A_box105_taxable));
    // Death benefits above the exemption are other income: one exemption for all the slips, T4A
    // box 106 and T3 box 35 alike, less what the income the return leaves off took of it.
    const double exemption = deathBenefitExemption.ofTheTotals();
    if (T4A_box106 - exemption > 0.0)
        postedByTheRows.add<13000>(T4A_box106 - exemption);
    const double leftForT3s = std::max(0.0, exemption - std::max(0.0, T4A_box106));
    if (amountExceeds(T3_box35, leftForT3s))
        T3_box35AboveExemption = T3_box35 - leftForT3s;
}

int STRUCT_SLIPDATA_CALCULATION::getT4Count() const
{
    return T4_countQPP + T4_countNonQPP;
}

int STRUCT_SLIPDATA_CALCULATION::getNonQPPT4Count() const
{
    return T4_countNonQPP;
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T3(CString &html) const
{
    const double totalIncome
        = T3_box26LessBox31And35 + T3_box22 + T3_box31 + T3_box35AboveExemption;
    const SummaryRow rows[] = {{T3_box23, "Actual non-eligible dividend"},
        {T3_box32, "Taxable non-eligible dividend"},
        {T3_box39, "Tax credit of non-eligible dividend"},
        {totalIncome, "Total Income"},
        {T3_box49, "Actual eligible dividend"},
        {T3_box50, "Taxable eligible dividend"},
        {T3_box51, "Tax credit of eligible dividend"}};
    return writeSummary(html, rows);
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4(CString &html) const
{
    const SummaryRow rows[] = {{T4_box14, "Total Income"},
        {T4_box16, "CPP Payment"},
        {T4_box17, "QPP Payment"},
        {T4_box18, "EI Payment"},
        {T4_box22, "Income Tax Withheld"}};
    return writeSummary(html, rows);
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4A(CString &html) const
{
    summaryTableStart(html);
    summaryTableRow(html, QStringLiteral("Amounts"), "Totalled into", "");
    summaryTableEnd(html);
    return 0;
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T5(CString &html) const
{
    const SummaryRow rows[] = {{T5_box10, "Actual non-eligible dividend"},
        {T5_box11, "Taxable non-eligible dividend"},
        {T5_box12, "Tax credit of non-eligible dividend"},
        {T5_box13, "Interest income"},
        {T5_box24, "Actual eligible dividend"},
        {T5_box25, "Taxable eligible dividend"},
        {T5_box26, "Tax credit of eligible dividend"}};
    return writeSummary(html, rows);
}

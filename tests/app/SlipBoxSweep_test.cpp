#include "SlipBoxPlace.h"

#include "CBoolField.h"
#include "CFamilyTaxData.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CRateField.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "KindsOfReturn.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "SlipBoxRows.h"
#include "TaxData_SchA_B.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace slipBoxRows;

constexpr double cent = 0.01;
// Each box alone holds this much: enough for a self-employment amount to bear CPP.
constexpr double amount = 10000.0;
// An FHSA's participation room of its first year, 2023 (Schedule 15).
constexpr double fhsaParticipationRoom = 8000.0;
// A return started afresh holds no notice of assessment: its RRSP deduction limit is 0, and
// contributions are carried forward on Schedule 7, none deducted.
constexpr double rrspDeductionLimit = 0.0;
// The income every return but a section 216 one holds beside the box: employment in Canada, which
// a true non-resident's return taxes too (s. 115(1)(a)(i)), so that the tax lines move with the
// box. It is exempt from CPP and EI, so that the box's own earnings bear them as they would alone.
// 60,000 with the box stays under the thresholds of the social benefits repayment (76,875 for EI,
// 86,912 for OAS) and of line 25000's chart; a true non-resident holds 100,000, which keeps
// Schedule B's 90 % test met beside a box of 10,000 counted on Schedule A (100,000 of 110,000).
constexpr double baseEmployment = 60000.0;
constexpr double nonResidentsBaseEmployment = 100000.0;

IndividualTaxData &filerOf(CFamilyTaxData &family)
{
    return *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
}

// A kind of return as the sweep starts it, and the province its base employment is in, Quebec for
// a resident of Quebec.
struct SweptKind
{
    const KindOfReturn &kind;
    ENUMTYPE_PROVINCE worksIn;

    bool residentOfQuebec() const { return worksIn == Province::QC; }
};

// Every kind of return, and a resident of Quebec, whose federal return takes the Quebec abatement
// and whose earnings bear QPP and PPIP.
const std::vector<SweptKind> &sweptKinds()
{
    static const KindOfReturn quebec {
        "a resident of Quebec", ReturnKind::ResidentAllYear, [](IndividualTaxData &person) {
            startSingleReturn(person, Province::QC);
        }};
    static const std::vector<SweptKind> kinds = [] {
        std::vector<SweptKind> all;
        for (const KindOfReturn &kind : kindsOfReturn)
            all.push_back({kind, Province::ON});
        all.push_back({quebec, Province::QC});
        return all;
    }();
    return kinds;
}

// The return of the kind with its base income, and the slip under sweep empty.
CTaxData_Form &startReturn(IndividualTaxData &person, const SweptKind &swept, ENUMTYPE_SLIP slip)
{
    swept.kind.start(person);
    if (swept.kind.kind != ReturnKind::Section216) {
        CTaxData_Form &t4 = addSlip(person, Slip::T4);
        setAmount(&t4,
            "box_14",
            swept.kind.kind == ReturnKind::NonResident ? nonResidentsBaseEmployment
                                                       : baseEmployment);
        dynamic_cast<CIntField &>(*t4.FindField("box_prov")) = swept.worksIn;
        for (const char *exempt : {"box_cpp_exempted", "box_ei_exempted"})
            dynamic_cast<CBoolField &>(*t4.FindField(exempt)) = true;
    }
    return addSlip(person, slip);
}

// The lines a box reaches by itself: every line of the T1 but those worked from other lines.
// Totals, the credits worked from an income line (the Canada employment and the pension income
// amounts, the dividend tax credit, the CPP on self-employment), the social benefits repayment
// worked from net income, the overpayments of CPP and EI, worked from the contributions against
// the earnings (and a resident of Quebec's PPIP, lines 22300, 37600 and 37800), and the tax worked
// from taxable income (lines 40000 to 43600: federal, provincial and the surtax, the Quebec
// abatement on line 44000), but the taxes a box bears of its own, follow from the lines the box
// reaches.
bool isSourceLine(int line)
{
    static const std::set<int> workedFromOthers = {14700,
        15000,
        22300,
        23300,
        23400,
        23500,
        23600,
        25700,
        26000,
        31000,
        31260,
        31400,
        33500,
        33800,
        35000,
        37600,
        37800,
        44000,
        44800,
        45000,
        45100,
        46600,
        48200,
        48300,
        48400,
        48500};
    static const std::set<int> taxesOfTheirOwn = {41500, 41800};
    if (line >= 40000 && line < 43700)
        return taxesOfTheirOwn.count(line) > 0;
    return line >= 10100 && line < 50000 && !workedFromOthers.count(line);
}

// What a box can reach on a return: every line of the T1, and every amount of Schedules A, B and
// C, T2203, the provincial forms and a section 216 return's T1159, by form and key.
struct ReturnLines
{
    std::map<int, double> t1;
    std::map<std::string, double> forms;

    double t1Line(int line) const
    {
        const auto at = t1.find(line);
        return at == t1.end() ? 0.0 : at->second;
    }
};

bool isFormOf(const std::string &formKey, ENUMTYPE_FORM form)
{
    return formKey.rfind(std::to_string(form) + ":", 0) == 0;
}

bool isScheduleAorB(const std::string &formKey)
{
    return isFormOf(formKey, Form::SCHA_B);
}

// The T1 keeps T2209's lines 431 to 439, summed over the forms, for its barcode: they are the
// form's, and move with a foreign tax paid whose income is not there to credit it.
const std::set<int> t2209TotalsOnTheT1 = {431, 433, 434, 439};

ReturnLines linesOf(const IndividualTaxData &person)
{
    ReturnLines lines;
    for (const STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList()) {
        const CTaxData_Form &form = *entry->data;
        const bool t1 = entry->type == Form::T1;
        const bool read = t1 || entry->type == Form::SCHA_B || entry->type == Form::SCHC
            || entry->type == Form::T2203 || entry->type == Form::T1159
            || dynamic_cast<const CProvinceTaxData_Form *>(&form);
        if (!read)
            continue;
        if (t1) {
            visitT1Amounts(form, [&lines](const CFloatField &held, int line) {
                if (line >= 10000 && !t2209TotalsOnTheT1.count(held.GetCode()))
                    lines.t1[line] += held.value;
            });
            continue;
        }
        for (const CField *field : form.fields()) {
            const auto *amountField = dynamic_cast<const CFloatField *>(field);
            if (!amountField)
                continue;
            lines.forms[std::to_string(entry->type) + ":" + field->GetKey()] += amountField->value;
        }
    }
    return lines;
}

const SlipBoxOffTheReturn *rowOffTheReturn(const SlipBoxesOffTheReturn &off,
    const CTaxData_Form &slip,
    const CFloatField CTaxData_Form::*box)
{
    for (const SlipBoxOffTheReturn &row : off) {
        if (row.income == box && row.holdsOn(slip))
            return &row;
    }
    return nullptr;
}

// What a kind of return keeps off of a box, as the slip's kept-off view says: the one place the
// sweep asks. A section 216 return reports rents alone, which no row is (an NR4's rents go by its
// income code). A resident of Quebec claims the Quebec tax deducted on the Quebec return. A return
// taxed on income earned in Canada only keeps off an NR4, whose non-resident tax withheld is the
// final tax on its income but what a section 217 election covers by its income code (a slip
// without a code is not covered), a partnership's foreign business income, a slip kept whole and
// each box of a row, but what a section 217 election covers.
bool keptOff(const SweptKind &swept,
    ENUMTYPE_SLIP slip,
    const CTaxData_Form &filled,
    const SlipBoxPlace &row)
{
    const ReturnKind kind = swept.kind.kind;
    const SlipBoxesOffTheReturn &off = offTheReturnOf(filled);
    if (kind == ReturnKind::Section216)
        return true;
    if (swept.residentOfQuebec() && row.income == SlipIncome::QuebecTaxWithheld)
        return true;
    if (!ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(kind))
        return false;
    if (slip == Slip::NR4
        || (slip == Slip::T5013 && row.box == SlipBoxPlace::member(&TaxData_Slip_T5013::box_119)))
        return true;
    if (off.kept == SlipBoxesOffTheReturn::Kept::WholeSlip)
        return !(kind == ReturnKind::Section217 && off.electionCoversAll);
    const SlipBoxOffTheReturn *offRow = rowOffTheReturn(off, filled, row.box);
    return offRow && !(kind == ReturnKind::Section217 && offRow->electionCovers());
}

// The row of an amount field of the slip, or null.
const SlipBoxPlace *rowOf(const SlipBoxPlaces &rows, CTaxData_Form &slip, const CField *field)
{
    for (const SlipBoxPlace &row : rows) {
        if (&(slip.*row.box) == field)
            return &row;
    }
    return nullptr;
}

// The row of the box the slip worked from what was typed elsewhere, or null.
const SlipBoxPlace *boxWorkedFrom(const SlipBoxPlaces &rows, CTaxData_Form &slip)
{
    for (const SlipBoxPlace &row : rows) {
        if ((slip.*row.box).IsCalc() && std::abs((slip.*row.box).value - amount) < cent)
            return &row;
    }
    return nullptr;
}

// The holder's share of a box, worked from it: walked with the box it is worked from.
bool isClaimedShare(const SlipBoxPlaces &rows, CTaxData_Form &slip, const CField *field)
{
    return std::any_of(rows.begin(), rows.end(), [&](const SlipBoxPlace &row) {
        return row.claimed && &(slip.*row.claimed) == field;
    });
}

// An amount of the slip (not a share in per cent or a rate of exchange).
bool isAmountField(const CField *field)
{
    return dynamic_cast<const CFloatField *>(field) && !dynamic_cast<const CPercentField *>(field)
        && !dynamic_cast<const CRateField *>(field);
}

// What one box moves by its row: each T1 line it names by its share of what it holds, and CPP on
// its self-employment earnings.
struct Expected
{
    std::map<int, double> lines;
    // Lines that take the box only as far as the return's other amounts let them: no more than
    // their figure.
    std::set<int> upTo;
    bool keptOff = false;
    // A section 217 return's Schedule C counts the income it keeps off in the net world income
    // that decides the tax on what it reports, federal and the surtax: its tax may move.
    bool onScheduleC = false;
    // The row names the form the box is carried to and no line: the form decides what reaches
    // the T1 (a foreign tax paid credited on T2209 as far as the income is there, donations on
    // Schedule 9), but never the income lines.
    bool throughAFormAlone = false;
    double cppEarnings = 0.0;
    bool inQuebec = false;
};

double lineShare(const SlipBoxPlace &row, double held)
{
    return row.withinTheYearsLimit    ? std::min(row.shareOf(held), fhsaParticipationRoom)
        : row.withinTheDeductionLimit ? std::min(row.shareOf(held), rrspDeductionLimit)
                                      : row.shareOf(held);
}

// The row's own lines for the box holding held.
void addRowLines(Expected &expected, const SlipBoxPlace &row, double held)
{
    if (row.informationOnly) {
        expected.throughAFormAlone = expected.throughAFormAlone || row.form;
        return;
    }
    for (const int line : row.lines) {
        if (line == 0)
            continue;
        expected.lines[line] += (row.aLoss ? -1.0 : 1.0) * lineShare(row, held);
        if (row.withinWhatTheReturnUses)
            expected.upTo.insert(line);
    }
    if (row.grossLine != 0)
        expected.lines[row.grossLine] += held;
    if (row.taxLine != 0)
        expected.lines[row.taxLine] += row.taxRateFor(expected.inQuebec) * held;
    if (row.cppEarnings)
        expected.cppEarnings = std::max(expected.cppEarnings, held);
}

// CPP on self-employment earnings, for a person resident in Canada: the employer's share of the
// base and first additional contributions (4.95 % and 1 %) and the person's first additional ones
// (1 %) on the earnings above the 3,500 exemption, deducted on lines 22200 and 22215. A resident
// of Quebec pays QPP, whose base rate is 5.40 %.
double cppDeductionOn(double earnings, bool inQuebec)
{
    return std::max(0.0, earnings - 3500.0) * (inQuebec ? 0.0740 : 0.0695);
}

enum class Reach { Nothing, ThroughAForm, Income, Deduction, Credit, Payment, Other };

// The lines the 2023 T1 prints beside a line that includes them, and adds to no total: tax-exempt
// emergency volunteer income, commissions, wage-loss replacement, disability benefits, EI
// maternity and parental benefits, the taxable amount of other dividends, the gross rents and
// business incomes, and the PRPP employer contributions, which are not deducted.
const std::set<int> linesIncludedInOthers
    = {10105, 10120, 10130, 11410, 11905, 12010, 12599, 13499, 13699, 13899, 14099, 14299, 20810};

// Where the box's lines stand on the T1, as the form orders them: income (lines 10100 to 14700),
// deductions (20700 to 25600), non-refundable credits (30000 to 34900), refundable credits and
// payments (43700 to 47900).
Reach reachOf(const Expected &expected)
{
    if (expected.throughAFormAlone)
        return Reach::ThroughAForm;
    std::set<Reach> reached;
    for (const auto &[line, value] : expected.lines) {
        if (std::abs(value) < cent && !expected.upTo.count(line))
            continue;
        if (linesIncludedInOthers.count(line))
            return Reach::Other;
        // A line that takes the box only as far as the return uses it may take nothing.
        if (expected.upTo.count(line))
            return Reach::Other;
        // A loss on an income line lowers the income, as a deduction does.
        if (line < 15000 && value < 0.0) {
            reached.insert(Reach::Deduction);
            continue;
        }
        reached.insert(line < 15000             ? Reach::Income
                : line >= 20700 && line < 26000 ? Reach::Deduction
                : line >= 30000 && line < 35000 ? Reach::Credit
                : line >= 43700 && line < 48200 ? Reach::Payment
                                                : Reach::Other);
    }
    if (expected.cppEarnings > 0.0)
        reached.insert(Reach::Income);
    if (reached.empty())
        return Reach::Nothing;
    return reached.size() == 1 ? *reached.begin() : Reach::Other;
}

// The box moved each line as expected, and the tax and credit lines as its lines say: a box that
// reaches no line moves no line of any form the sweep reads (Schedule A's count of a box kept off
// apart), income raises taxable income and the federal tax, a deduction lowers both, a credit
// lowers the tax alone, and a payment moves line 48200 by itself and leaves the tax.
void expectMoves(
    const ReturnLines &before, const ReturnLines &after, const Expected &expected, bool paysCpp)
{
    for (const auto &named : expected.lines)
        EXPECT_TRUE(after.t1.count(named.first)) << "line " << named.first << " unread";
    const auto moved = [&](int line) {
        return after.t1Line(line) - before.t1Line(line);
    };
    const double cppDeduction = moved(22200) + moved(22215);
    EXPECT_NEAR(cppDeduction,
        paysCpp ? cppDeductionOn(expected.cppEarnings, expected.inQuebec) : 0.0,
        cent);
    for (const auto &[line, value] : after.t1) {
        if (!isSourceLine(line) || line == 22200 || line == 22215)
            continue;
        if (expected.throughAFormAlone && line >= 30000)
            continue;
        const auto named = expected.lines.find(line);
        const double figure = named == expected.lines.end() ? 0.0 : named->second;
        if (expected.upTo.count(line)) {
            EXPECT_GT(moved(line), -cent) << "line " << line;
            EXPECT_LT(moved(line), figure + cent) << "line " << line;
        } else {
            EXPECT_NEAR(moved(line), figure, cent) << "line " << line;
        }
    }
    switch (paysCpp ? Reach::Income : reachOf(expected)) {
    case Reach::Nothing:
        for (const auto &[line, value] : after.t1) {
            if (expected.onScheduleC && !isSourceLine(line))
                continue;
            EXPECT_NEAR(value, before.t1Line(line), cent) << "line " << line << " of the T1";
        }
        for (const auto &[key, value] : after.forms) {
            if (expected.keptOff && isScheduleAorB(key))
                continue;
            if (expected.onScheduleC)
                continue;
            const auto was = before.forms.find(key);
            EXPECT_NEAR(value, was == before.forms.end() ? 0.0 : was->second, cent)
                << "form:field " << key;
        }
        break;
    case Reach::ThroughAForm:
        for (const auto &[line, value] : after.t1) {
            if (line < 26100) {
                EXPECT_NEAR(value, before.t1Line(line), cent) << "line " << line << " of the T1";
            }
        }
        break;
    case Reach::Income:
        EXPECT_GT(moved(26000), cent) << "taxable income";
        EXPECT_GT(moved(42000), cent) << "net federal tax";
        break;
    case Reach::Deduction:
        EXPECT_LT(moved(26000), -cent) << "taxable income";
        EXPECT_LT(moved(42000), -cent) << "net federal tax";
        break;
    case Reach::Credit:
        EXPECT_NEAR(moved(26000), 0.0, cent) << "taxable income";
        EXPECT_LT(moved(42000), cent) << "net federal tax";
        break;
    case Reach::Payment: {
        double paid = 0.0;
        for (const auto &[line, value] : expected.lines)
            paid += value;
        EXPECT_NEAR(moved(26000), 0.0, cent) << "taxable income";
        EXPECT_NEAR(moved(42000), 0.0, cent) << "net federal tax";
        EXPECT_NEAR(moved(48200), paid, cent) << "total credits";
        break;
    }
    case Reach::Other:
        break;
    }
}

// What Schedule A counts of the rows kept off, as the slip holds them once its parts have raised
// its total: Canadian income not on the return, and foreign income.
void expectScheduleACounts(IndividualTaxData &person,
    const CTaxData_Form &slip,
    const SlipBoxesOffTheReturn &off,
    const SlipBoxPlace &row,
    bool isOff)
{
    auto &scheduleA = dynamic_cast<TaxData_SchA_B &>(*person.GetFormData(Form::SCHA_B, false));
    double canadian = 0.0;
    double foreign = 0.0;
    double exemptionLeft = SlipBoxOffTheReturn::deathBenefitExemption;
    for (const SlipBoxOffTheReturn &keptRow : off) {
        const bool thisBox
            = off.kept == SlipBoxesOffTheReturn::Kept::WholeSlip || keptRow.income == row.box;
        if (!isOff || !thisBox || !keptRow.holdsOn(slip))
            continue;
        const double income = keptRow.incomeOf(slip, exemptionLeft) * off.shareOf(slip);
        (keptRow.sourceOn(slip) == SlipBoxOffTheReturn::Source::Canadian ? canadian : foreign)
            += income;
    }
    // A partnership's foreign business income is kept off wherever it is reported, worked out
    // past the rows; Schedule A counts it as foreign income.
    if (slip.formId() == Slip::T5013
        && row.box == SlipBoxPlace::member(&TaxData_Slip_T5013::box_119))
        foreign += amount;
    EXPECT_NEAR(scheduleA.fld_CanIncSlips.value, canadian, cent);
    EXPECT_NEAR(scheduleA.fld_OutIncSlips.value, foreign, cent);
}

// A box the slip works out takes what was typed where the person types it (a count of months no
// more than 12), so the lines are moved by the box the row names; a total of parts that have rows
// of their own is typed through them.
void expectTheBoxTakesWhatWasTyped(const CTaxData_Form &slip, const SlipBoxPlace &row)
{
    const SlipBoxPlaces rows = placesOf(slip);
    const bool typedThroughItsParts
        = std::any_of(rows.begin(), rows.end(), [&row](const SlipBoxPlace &part) {
              return part.partOf && std::strcmp(part.partOf, row.number) == 0;
          });
    if ((slip.*row.box).IsCalc() && !typedThroughItsParts) {
        EXPECT_GT((slip.*row.box).value, cent) << "the box is never typed";
    }
}

// Whether a part and the box it is part of can be typed together and read by their rows alone:
// each typed where its row says, the whole a box of its own lines.
bool plainPartAndWhole(const SlipBoxPlace &part, const SlipBoxPlace *whole)
{
    const auto plain = [](const SlipBoxPlace &row) {
        return !row.informationOnly && !row.withinWhatTheReturnUses && !row.withinTheYearsLimit
            && !row.withinTheDeductionLimit && row.taxLine == 0 && !row.claimed && !row.whereTyped
            && row.share != SlipBoxPlace::Share::AboveDeathBenefitExemption;
    };
    return whole && !whole->partOf && plain(part) && plain(*whole);
}

// The row of a gain the loss's line takes, on the slip of the loss: a T3's box 21 beside its
// box 37.
const SlipBoxPlace *gainBeside(const SlipBoxPlaces &rows, const SlipBoxPlace &loss)
{
    for (const SlipBoxPlace &row : rows) {
        if (!row.aLoss && !row.partOf && !row.informationOnly && row.lines[0] == loss.lines[0])
            return &row;
    }
    ADD_FAILURE() << "a loss with no gain beside it on its slip";
    return nullptr;
}

} // namespace

// Each amount field of each slip alone, 10,000, on every kind of return beside employment in
// Canada: the lines it moves are those its row names, and those of the box it is part of, each by
// its share of the box (half of a capital gain and of a business investment loss), and none on a
// return that keeps the box off, which counts it on Schedule A instead. A line the row does not
// name (CPP on line 22200, a second count) fails it, and so do a part that moves its own line
// alone (a deduction with no income) where the slip says it is included in its box, a numbered
// box with no row, and tax and credit lines that do not follow the box's lines.
TEST(SlipBoxSweep, each_box_alone_moves_the_lines_its_row_names_on_every_kind_of_return)
{
    for (const ENUMTYPE_SLIP slipKind : slipsOffered()) {
        for (const SweptKind &swept : sweptKinds()) {
            const KindOfReturn &kind = swept.kind;
            SCOPED_TRACE(std::string(Global_Slips_Info[slipKind].shortName) + " on " + kind.name);
            // The same return with the slip empty: what the box moves is told from it.
            CFamilyTaxData emptyFamily {MultiProvsTaxMgrMode_File};
            IndividualTaxData &emptyPerson = filerOf(emptyFamily);
            CTaxData_Form &emptySlip = startReturn(emptyPerson, swept, slipKind);
            emptyFamily.Calculate(-1, nullptr);
            ASSERT_EQ(emptyPerson.returnKind(), kind.kind);
            const ReturnLines before = linesOf(emptyPerson);
            const SlipBoxesOffTheReturn &off = offTheReturnOf(emptySlip);
            const std::vector<CField *> &fields = emptySlip.fields();

            for (std::size_t at = 0; at < fields.size(); ++at) {
                if (!isAmountField(fields[at]))
                    continue;
                SCOPED_TRACE("field " + fields[at]->GetKey());
                CFamilyTaxData family {MultiProvsTaxMgrMode_File};
                IndividualTaxData &person = filerOf(family);
                CTaxData_Form &slip = startReturn(person, swept, slipKind);
                const SlipBoxPlaces rows = placesOf(slip);
                CField *field = slip.fields()[at];
                const SlipBoxPlace *row = rowOf(rows, slip, field);
                if (!row && isClaimedShare(rows, slip, field))
                    continue;
                // A box the slip prints has its row; an amount of the page with no number is read
                // with the slip's other boxes only, and alone moves nothing.
                if (!row) {
                    EXPECT_EQ(field->GetCode(), 0) << "a box with no row";
                    if (field->GetCode() != 0)
                        continue;
                }
                SCOPED_TRACE(std::string("box ") + (row ? row->number : "with no number"));
                // A loss lowers its line only as far as gains stand there: the slip's own gain of
                // that line, twice the loss, stands before and after it.
                const SlipBoxPlace *gain = row && row->aLoss ? gainBeside(rows, *row) : nullptr;
                ReturnLines beforeTheLoss;
                if (gain) {
                    CFamilyTaxData gainFamily {MultiProvsTaxMgrMode_File};
                    IndividualTaxData &gainPerson = filerOf(gainFamily);
                    CTaxData_Form &gainSlip = startReturn(gainPerson, swept, slipKind);
                    gain->typedField(gainSlip) = 2 * amount;
                    gainFamily.Calculate(-1, nullptr);
                    beforeTheLoss = linesOf(gainPerson);
                    gain->typedField(slip) = 2 * amount;
                }
                CFloatField &typed
                    = row ? row->typedField(slip) : static_cast<CFloatField &>(*field);
                typed = amount;
                family.Calculate(-1, nullptr);
                // A field the slip works a box of a row from (a T2202's session fees, its total) is
                // that box typed.
                if (!row)
                    row = boxWorkedFrom(rows, slip);
                if (row)
                    expectTheBoxTakesWhatWasTyped(slip, *row);

                Expected expected;
                expected.inQuebec = swept.residentOfQuebec();
                expected.keptOff = row && keptOff(swept, slipKind, slip, *row);
                expected.onScheduleC = expected.keptOff && kind.kind == ReturnKind::Section217;
                if (row && !expected.keptOff) {
                    addRowLines(expected, *row, amount);
                    // A part alone is its box's whole: the slip holds the box at least at its
                    // parts, so the part reaches that box's lines too.
                    for (const auto &[line, whole] : linesOfItsBox(rows, *row))
                        expected.lines.emplace(line, whole->shareOf(amount));
                }
                const bool paysCpp = expected.cppEarnings > 0.0
                    && !ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(kind.kind);
                expectMoves(gain ? beforeTheLoss : before, linesOf(person), expected, paysCpp);
                if (row && ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(kind.kind))
                    expectScheduleACounts(person, slip, off, *row, expected.keptOff);
            }
        }
    }
}

// Each part with lines of its own typed within the box it is part of, 5,000 of a box of 10,000,
// on every kind of return that keeps both on: the box's lines take the box once (less the part,
// where its line takes it less its parts) and the part's own lines the part, so a part counted
// into its box's line again, or its box's line raised past what the box holds, fails.
TEST(SlipBoxSweep, each_part_within_its_box_counts_once)
{
    const double part = amount / 2;
    for (const ENUMTYPE_SLIP slipKind : slipsOffered()) {
        for (const SweptKind &swept : sweptKinds()) {
            const KindOfReturn &kind = swept.kind;
            if (kind.kind == ReturnKind::Section216)
                continue;
            SCOPED_TRACE(std::string(Global_Slips_Info[slipKind].shortName) + " on " + kind.name);
            CFamilyTaxData emptyFamily {MultiProvsTaxMgrMode_File};
            IndividualTaxData &emptyPerson = filerOf(emptyFamily);
            CTaxData_Form &emptySlip = startReturn(emptyPerson, swept, slipKind);
            emptyFamily.Calculate(-1, nullptr);
            const ReturnLines before = linesOf(emptyPerson);
            const SlipBoxPlaces emptyRows = placesOf(emptySlip);

            for (const SlipBoxPlace &partRow : emptyRows) {
                const SlipBoxPlace *wholeRow
                    = partRow.partOf ? emptyRows.find(partRow.partOf) : nullptr;
                if (!plainPartAndWhole(partRow, wholeRow))
                    continue;
                SCOPED_TRACE(std::string("box ") + partRow.number + " in box " + wholeRow->number);
                CFamilyTaxData family {MultiProvsTaxMgrMode_File};
                IndividualTaxData &person = filerOf(family);
                CTaxData_Form &slip = startReturn(person, swept, slipKind);
                if (keptOff(swept, slipKind, slip, partRow)
                    || keptOff(swept, slipKind, slip, *wholeRow))
                    continue;
                slip.*wholeRow->box = amount;
                slip.*partRow.box = part;
                family.Calculate(-1, nullptr);

                Expected expected;
                expected.inQuebec = swept.residentOfQuebec();
                addRowLines(
                    expected, *wholeRow, wholeRow->takesLessOf(partRow) ? amount - part : amount);
                // A line of the part that is its box's line takes the part within the box.
                Expected ownLines;
                ownLines.inQuebec = expected.inQuebec;
                addRowLines(ownLines, partRow, part);
                for (const auto &[line, value] : ownLines.lines) {
                    const auto &wholeLines = wholeRow->lines;
                    if (std::find(wholeLines.begin(), wholeLines.end(), line) == wholeLines.end())
                        expected.lines[line] += value;
                }
                expected.upTo.insert(ownLines.upTo.begin(), ownLines.upTo.end());
                if (wholeRow->cppEarnings)
                    expected.cppEarnings = amount;
                const bool paysCpp = expected.cppEarnings > 0.0
                    && !ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(kind.kind);
                expectMoves(before, linesOf(person), expected, paysCpp);
            }
        }
    }
}

// Calculation step 1: slip totals and income statements into the T1 and its schedules.
#include "IndividualTaxData.h"

#include "CFloatField.h"
#include "CPreparerSettings.h"
#include "CTaxData_Form.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "DataWST1F12200.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "ForeignSlipBoxes.h"
#include "GlobalTables.h"
#include "IncomeOffTheReturn.h"
#include "IndividualTaxDataHelpers.h"
#include "MathUtils.h"
#include "NR4IncomeCodes.h"
#include "NonResidentSlipIncome.h"
#include "PartnershipBusinessIncome.h"
#include "RentalStatements.h"
#include "ReturnKind.h"
#include "ReturnKindForms.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "StatementOfBusiness.h"
#include "StringUtils.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T776New.h"
#include "TaxData_T90.h"
#include "TaxData_T936New.h"
#include "TaxData_TaxNote.h"
#include "TaxYear.h"
#include "_OneDependantInfoStru.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace IndividualTaxDataHelpers;

std::vector<IndividualTaxDataHelpers::NR4Slip> IndividualTaxDataHelpers::nr4Slips(
    IndividualTaxData &person)
{
    std::vector<NR4Slip> slips;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : person.getSlipList()) {
        auto *nr4 = entry->type == Slip::NR4 ? recordCast<TaxData_Slip_NR4>(entry->data) : nullptr;
        if (!nr4)
            continue;
        const double rate = nr4->box_curcy_rate.value;
        slips.push_back({nr4,
            {{nr4->box_14.value, nr4->box_16.value * rate, nr4->box_17.value * rate},
                {nr4->secondLineCode(), nr4->box_26.value * rate, nr4->box_27.value * rate}}});
    }
    return slips;
}

namespace {

std::vector<TaxData_SchC::SlipIncome> allLines(const std::vector<NR4Slip> &slips)
{
    std::vector<TaxData_SchC::SlipIncome> lines;
    for (const NR4Slip &slip : slips)
        lines.insert(lines.end(), std::begin(slip.lines), std::end(slip.lines));
    return lines;
}

} // namespace

NR4Lines IndividualTaxDataHelpers::sortNR4Lines(
    IndividualTaxData &person, const std::vector<NR4Slip> &slips)
{
    const bool finalTax = nr4TaxIsFinal(person);
    const bool elected = person.getProvince() == Province::Section217;
    const bool statements = RentalStatements::anyStatement(person);
    const bool rentsReported = RentalStatements::reportedOnReturn(person);
    NR4Lines sorted;
    for (const NR4Slip &slip : slips) {
        NR4Lines::Mark mark {slip.slip};
        for (const TaxData_SchC::SlipIncome &line : slip.lines) {
            if (!slip.tells(line))
                continue;
            const bool rents = NR4IncomeCodes::isSection216Income(line.code.toQString());
            if (rents && statements && rentsReported) {
                mark.reported = true;
                sorted.taxOnly.push_back(line);
            } else if (rents && statements) {
                mark.rentsOfStatements = true;
            } else if (finalTax) {
                sorted.keptOff.push_back(line);
            } else if (!elected || NR4IncomeCodes::isSection217Income(line.code.toQString())) {
                mark.reported = true;
                sorted.reported.push_back(line);
                if (rents)
                    sorted.rentsWithoutStatement.push_back(
                        {slip.slip, &line != &slip.lines[0], line.code});
            } else {
                mark.notSection217Income = true;
                sorted.keptOff.push_back(line);
            }
        }
        sorted.marks.push_back(mark);
    }
    return sorted;
}

void IndividualTaxDataHelpers::NR4Lines::markSlips() const
{
    for (const Mark &mark : marks) {
        mark.slip->reportedOnReturn = mark.reported;
        mark.slip->notSection217Income = mark.notSection217Income;
        mark.slip->rentsOfStatements = mark.rentsOfStatements;
        mark.slip->onSection216Return = false;
    }
}

namespace {

// What a true non-resident's return, or a section 217 return, leaves off the lines of its
// statements: the partnerships' foreign business income, and the statements of businesses
// carried on outside Canada with their net income.
struct StatementsOffTheReturn
{
    bool leavesForeignOff = false;
    PartnershipBusinessIncome::LeftOff partnerships;
    std::vector<std::pair<const StatementOfBusiness *, double>> abroad;
};

// The foreign business income or loss of partnerships abroad that the partnership statements'
// entries report, off the lines of their kinds.
void takeOffStatementsForeignIncome(
    TaxData_T1New &t1, const PartnershipBusinessIncome::LeftOff &foreign)
{
    const auto &on = foreign.onStatements;
    t1.fld_135 = t1.fld_135 - on[CTaxData_T5013::kBusinessEntry];
    t1.fld_137 = t1.fld_137 - on[CTaxData_T5013::kProfessionalEntry];
    t1.fld_139 = t1.fld_139 - on[CTaxData_T5013::kCommissionEntry];
    t1.m_dFarmingIncomeTotal
        -= on[CTaxData_T5013::kFarmingEntry] + on[CTaxData_T5013::kAgriStabilityEntry];
    t1.fld_143 = t1.fld_143 - on[CTaxData_T5013::kFishingEntry];
    for (const double part : on)
        t1.m_dPartnershipIncomeNotForCPP -= part;
}

// Each NR4 line goes on the line its income code names for a person of that age.
void postNR4Income(
    TaxData_T1New &t1, const std::vector<TaxData_SchC::SlipIncome> &lines, bool sixtyFiveOrOlder)
{
    using Line = NR4IncomeCodes::Line;
    CFloatField &otherIncome = t1.fld_ws_13000.fld_ws_fromslip_130;
    for (const TaxData_SchC::SlipIncome &line : lines) {
        const QString &code = line.code.toQString();
        switch (NR4IncomeCodes::lineOf(code, sixtyFiveOrOlder)) {
        case Line::OldAgeSecurity:
            t1.fld_113 = t1.fld_113.value + line.gross;
            break;
        case Line::NetFederalSupplements:
            t1.fld_146 = t1.fld_146.value + line.gross;
            break;
        case Line::CppQppBenefits:
            t1.fld_114 = t1.fld_114.value + line.gross;
            break;
        case Line::OtherPensions:
            t1.fld_ws_11500.fld_ws_115_fromOtherSlip
                = t1.fld_ws_11500.fld_ws_115_fromOtherSlip.value + line.gross;
            break;
        case Line::RrspIncome: {
            t1.fld_ws_129.fld_ws_129_otherslip
                = t1.fld_ws_129.fld_ws_129_otherslip.value + line.gross;
            // RRSP annuity payments count toward the pension income amount from 65 on.
            const NR4IncomeCodes::Code *row = NR4IncomeCodes::find(code);
            if (sixtyFiveOrOlder && row && row->pensionIncomeAt65)
                t1.fld_ws_31400.fld_ws314_7 = t1.fld_ws_31400.fld_ws314_7.value + line.gross;
            break;
        }
        case Line::OtherIncome:
            otherIncome = otherIncome.value + line.gross;
            break;
        }
    }
}

// The statement's net income: a T1139 reconciliation replaces it with the adjusted amount.
double statementNet(TaxData_T2125_New &form, TaxData_T1New &t1)
{
    if (!form.fld_bT1139.IsChecked()) {
        form.fld_t1139_name = "";
        return form.fld_9946.value;
    }
    const bool part5 = form.t1139UsesPart5();
    t1.m_bHasT1139 = true;
    t1.m_dT1139Amount9900 += part5 ? form.fld_5_h.value : form.fld_AddBusiIncome.value;
    t1.m_dT1139Amount9901 += part5 ? form.fld_5_j.value : form.fld_4_e.value;
    CString fullName;
    t1.ConstructFullName(fullName);
    form.fld_t1139_name = fullName;
    return form.netIncomeAfterT1139();
}

// Schedule 4 payer lines: each T5 with a dividend takes the next free line with its payer; the
// slips beyond the form's lines go into the line's overflow amount.
void postT5PayerLines(IndividualTaxData &person, TaxData_Sch4 &sch4)
{
    // Lines 1 to 4 of the other dividends take slips; line 5 takes their overflow.
    constexpr int otherLines = 4;
    // One shared blank rather than a new string per line at every calculation.
    static const CString noPayer("");
    for (TaxData_Sch4::EligibleDividendRow &row : sch4.fld_dividend_rows) {
        row.amount = 0.0;
        row.payer = noPayer;
    }
    for (int line = 1; line <= otherLines; ++line) {
        sch4.fld_noneligible_dividend_rows.row(line).amount = 0.0;
        sch4.fld_noneligible_dividend_rows.row(line).payer = noPayer;
    }
    sch4.fld_dividend_fromT5Invisible = 0.0;

    // A return taxed on income earned in Canada only leaves the T5 slips off whole.
    if (ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(person.returnKind()))
        return;
    int eligibleUsed = 0;
    int otherUsed = 0;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : person.getSlipList()) {
        if (entry->type != Slip::T5)
            continue;
        auto *t5 = recordCast<TaxData_Slip_T5>(entry->data);
        if (t5 == nullptr)
            continue;
        const double dividend = t5->box_25_percent.value;
        if (isPositiveAmount(dividend)) {
            if (eligibleUsed < sch4.fld_dividend_rows.kRows) {
                ++eligibleUsed;
                sch4.fld_dividend_rows.row(eligibleUsed).amount = dividend;
                sch4.fld_dividend_rows.row(eligibleUsed).payer = t5->box_name.value;
            } else {
                sch4.fld_dividend_fromT5Invisible = sch4.fld_dividend_fromT5Invisible + dividend;
            }
        }
        const double otherDividend = t5->box_11_percent.value;
        if (isPositiveAmount(otherDividend)) {
            if (otherUsed < otherLines) {
                ++otherUsed;
                sch4.fld_noneligible_dividend_rows.row(otherUsed).amount = otherDividend;
                sch4.fld_noneligible_dividend_rows.row(otherUsed).payer = t5->box_name.value;
            } else {
                sch4.otherSlipsNonEligibleDividends()
                    = sch4.otherSlipsNonEligibleDividends() + otherDividend;
            }
        }
    }
}

// Line 14100 under the restricted-farm-loss rule: the first 2500 of a loss counts in full, half
// of the rest, at most 17500 in all.
double restrictedFarmLoss(double farmingIncome, bool restricted)
{
    if (!restricted || !(amountExceeds(-2500.0, farmingIncome)))
        return farmingIncome;
    if (farmingIncome <= -32500.0)
        return -17500.0;
    return -(2500.0 + (-farmingIncome - 2500.0) * 0.5);
}

// The amounts a farming or fishing statement reports under the T1's codes 53450 to 68100.
template <class Statement>
void addStatementCodes(TaxData_T1New &t1, const Statement &form)
{
    t1.m_dCode53450Amount += form.fld_5345.value;
    t1.m_dCode68080Amount += form.fld_6808.value;
    t1.m_dCode68100Amount += form.fld_6810.value;
    t1.m_dCode55070Amount += form.fld_5507.value;
    t1.m_dCode67650Amount += form.fld_6765.value;
}

void addBusinessCodes(TaxData_T1New &t1, const DataWST2125Busi &ws, bool with67650)
{
    t1.m_dCode53450Amount += ws.fld_ws_5345.value;
    if (with67650)
        t1.m_dCode67650Amount += ws.fld_ws_6765.value;
    t1.m_dCode55070Amount += ws.fld_ws_5507.value;
}

// T5013 statements, calculated: their income by kind into the T1, and the partnership amounts. A
// return that leaves rents to a section 216 return takes nothing of a rental entry.
void postPartnershipStatements(TaxData_T1New &t1, const RentalStatements &rents, bool rentsReported)
{
    for (CTaxData_T5013 *form : rents.partnerships()) {
        if (rentsReported)
            t1.m_nRentalSourceCount += form->HaveRentalIncome();
        t1.m_nT5013BusinessCount += form->HaveBusinessIncome();
        t1.m_nT5013ProfessionalCount += form->HaveProfessionalIncome();
        t1.m_nT5013FarmingCount += form->HaveFarmIncome();
        t1.m_nT5013CommissionCount += form->HaveCommissionIncome();
        t1.m_nT5013FishingCount += form->HaveFishIncome();
        // The fifth partnership is stored only.
        for (int k = 1; k <= CTaxData_T5013::kUsedEntries; ++k) {
            const CTaxData_T5013::PartnershipRow &row = form->fld_partnership_rows.row(k);
            const bool rental = row.businesstype.value == CTaxData_T5013::kRentalEntry;
            if (row.businesstype.value == CTaxData_T5013::kNoEntry || (!rentsReported && rental))
                continue;
            // Moved off the self-employment lines 13500 to 14300, where a rent never was.
            if (!rental)
                t1.m_dPartnershipIncomeNotForCPP += row.netincome.value;
            const DataWST5013NetInc &ws = form->netIncomeWorksheet(k);
            t1.m_dCode67650Amount += ws.fld_ws_6765.value;
            t1.m_dCode68080Amount += ws.fld_ws_6808.value;
            t1.m_dCode68100Amount += ws.fld_ws_6810.value;
            t1.m_dCode55070Amount += ws.fld_ws_5507.value;
            t1.m_dCode53540Amount += ws.fld_ws_5354.value;
            t1.m_dCode53450Amount += ws.fld_ws_5345.value;
        }
        const double *totals = form->m_typeTotals;
        if (rentsReported) {
            t1.fld_160 = t1.fld_160 + totals[CTaxData_T5013::RentalGross];
            t1.fld_126 = t1.fld_126 + totals[CTaxData_T5013::RentalNet];
        }
        t1.fld_162 = t1.fld_162 + totals[CTaxData_T5013::BusinessGross];
        t1.fld_135 = t1.fld_135 + totals[CTaxData_T5013::BusinessNet];
        t1.fld_164 = t1.fld_164 + totals[CTaxData_T5013::ProfessionalGross];
        t1.fld_137 = t1.fld_137 + totals[CTaxData_T5013::ProfessionalNet];
        t1.fld_166 = t1.fld_166 + totals[CTaxData_T5013::CommissionGross];
        t1.fld_139 = t1.fld_139 + totals[CTaxData_T5013::CommissionNet];
        t1.fld_168 = t1.fld_168 + totals[CTaxData_T5013::FarmingGross];
        t1.m_dFarmingIncomeTotal += totals[CTaxData_T5013::FarmingNet];
        t1.fld_170 = t1.fld_170 + totals[CTaxData_T5013::FishingGross];
        t1.fld_143 = t1.fld_143 + totals[CTaxData_T5013::FishingNet];
    }
}

// Each statement of a business the return holds, kind by kind.
template <class Visit>
void forEachStatementOfBusiness(IndividualTaxData &person, Visit visit)
{
    for (const StatementOfBusiness::Kind &kind : StatementOfBusiness::kinds) {
        person.forEachForm<CTaxData_Form>(kind.form, [&](CTaxData_Form *form) {
            if (StatementOfBusiness *statement = kind.of(*form))
                visit(*statement);
        });
    }
}

// What the income statements share as they are posted: the person's names, worked only when a
// statement takes them (most returns hold none), and what a non-resident's return leaves off.
struct PostingStatements
{
    IndividualTaxData &person;
    TaxData_T1New &t1;
    StatementsOffTheReturn &off;
    const CString sin = t1.fld_SinNum.value;
    const CString postCode = t1.fld_PostCode.value;
    std::optional<CString> shortName;
    std::optional<CString> longName;

    const CString &name()
    {
        if (!shortName)
            shortName = person.GetFirstName() + " " + person.GetLastName();
        return *shortName;
    }
    const CString &fullName()
    {
        if (!longName) {
            longName.emplace();
            t1.ConstructFullName(*longName);
        }
        return *longName;
    }
    // A statement of a business carried on abroad is foreign income, on Schedule A alone.
    bool leftAbroad(const StatementOfBusiness &form)
    {
        if (!off.leavesForeignOff || !form.carriedOnOutsideCanada())
            return false;
        off.abroad.emplace_back(&form, form.netIncome());
        return true;
    }
    // The statement takes the person's name and number and calculates; whether the return
    // reports it, which it does not of a business abroad.
    template <class Statement>
    bool reports(Statement &form)
    {
        form.fld_name = name();
        form.fld_SIN = sin;
        form.Calculate01();
        return !leftAbroad(form);
    }
};

// The farming statements (AgriStability and T2042) with the restricted-farm-loss rule, and the
// fishing statements.
void postFarmingAndFishingStatements(PostingStatements &st)
{
    for (TaxData_T1163New *form : formsOf<TaxData_T1163New>(st.person, Form::T1163)) {
        ++st.t1.m_nT5013FarmingCount;
        form->fld_your_firstname = st.person.GetFirstName();
        form->fld_your_lastname = st.person.GetLastName();
        form->fld_firstname = st.person.GetFirstName();
        form->fld_lastname = st.person.GetLastName();
        form->fld_SIN = st.sin;
        form->Calculate01();
        st.t1.fld_168 = st.t1.fld_168 + form->fld_9959.value;
        st.t1.m_dFarmingIncomeTotal += form->fld_9946.value;
        addStatementCodes(st.t1, *form);
    }

    for (TaxData_T2042New *form : formsOf<TaxData_T2042New>(st.person, Form::T2042)) {
        form->m_postalCode = st.postCode;
        if (!st.reports(*form))
            continue;
        ++st.t1.m_nT5013FarmingCount;
        st.t1.fld_168 = st.t1.fld_168 + form->fld_inc_34.value;
        st.t1.m_dFarmingIncomeTotal += form->fld_9946.value;
        addStatementCodes(st.t1, *form);
    }

    const bool restricted = st.t1.fld_ws141_farmincome_section31.IsChecked()
        && amountExceeds(-2500.0, st.t1.m_dFarmingIncomeTotal);
    if (!restricted)
        st.t1.fld_ws141_farmincome_section31 = 0;
    st.t1.fld_141 = restrictedFarmLoss(st.t1.m_dFarmingIncomeTotal, restricted);

    for (TaxData_T2121New *form : formsOf<TaxData_T2121New>(st.person, Form::T2121)) {
        if (!st.reports(*form))
            continue;
        ++st.t1.m_nT5013FishingCount;
        st.t1.fld_170 = st.t1.fld_170 + form->fld_inc_a.value;
        st.t1.fld_143 = st.t1.fld_143 + form->fld_9946.value;
        if (form->fld_ws_T4SlipIssued.IsChecked())
            st.t1.m_dFishingIncomeOnT4 += form->fld_9946.value;
        addStatementCodes(st.t1, *form);
    }
}

// The commission statements and the business and professional statements.
void postBusinessStatements(PostingStatements &st)
{
    for (TaxData_T2125_New *form : formsOf<TaxData_T2125_New>(st.person, Form::T2125_COMMISSION)) {
        form->m_postalCode = st.postCode;
        if (!st.reports(*form))
            continue;
        ++st.t1.m_nT5013CommissionCount;
        st.t1.fld_166 = st.t1.fld_166 + form->fld_8299.value;
        const double net = statementNet(*form, st.t1);
        st.t1.fld_139 = st.t1.fld_139 + net;
        if (form->fld_bPlacementAgencyIncome.IsChecked())
            st.t1.fld_ws_PlacementAgency_Income = st.t1.fld_ws_PlacementAgency_Income + net;
        addBusinessCodes(st.t1, form->m_wsBusiSales, true);
    }

    for (TaxData_T2125_New *form : formsOf<TaxData_T2125_New>(st.person, Form::T2125)) {
        form->m_postalCode = st.postCode;
        if (!st.reports(*form))
            continue;
        ++st.t1.m_nT5013BusinessCount;
        // A partner's share of a partnership abroad is foreign business income, off the line.
        const double net = statementNet(*form, st.t1) - st.off.partnerships.onT2125(form);
        // A statement whose kind of income is not chosen yet (its validation asks for it) still
        // counts, as business income, the part the statement opens with: its expenses are not
        // lost from the return.
        if (!form->postsAsProfessionalIncome()) {
            st.t1.fld_162 = st.t1.fld_162 + form->fld_8299.value;
            st.t1.fld_135 = st.t1.fld_135 + net;
            addBusinessCodes(st.t1, form->m_wsBusiSales, true);
        } else {
            st.t1.fld_164 = st.t1.fld_164 + form->fld_8299.value;
            st.t1.fld_137 = st.t1.fld_137 + net;
            addBusinessCodes(st.t1, form->m_wsProfFee, false);
        }
        if (form->fld_bPlacementAgencyIncome.IsChecked())
            st.t1.fld_ws_PlacementAgency_Income = st.t1.fld_ws_PlacementAgency_Income + net;
    }
}

// Stage 11: the partnership, rental, farming, fishing, commission, business and professional
// statements and the principal-residence designations; returns the designations' total. A true
// non-resident's return leaves off what off tells it and the statements of businesses abroad,
// which it adds to off.
double postStatements(IndividualTaxData &person, TaxData_T1New &t1, StatementsOffTheReturn &off)
{
    PostingStatements st {person, t1, off};
    // The partnerships and the rental statements calculate together, for the rule over all the
    // rents.
    const RentalStatements rents = RentalStatements::calculate(person);
    const bool rentsReported = rents.reportedOnReturn();
    postPartnershipStatements(t1, rents, rentsReported);
    if (off.leavesForeignOff)
        takeOffStatementsForeignIncome(t1, off.partnerships);

    if (auto *t1212 = recordCast<TaxData_T1212New>(person.GetFormData(Form::T1212, false))) {
        t1212->Calculate01();
        t1.fld_ws_24900.fld_ws_249_from_T1212 = 0.5 * t1212->fld_6521.value;
    } else {
        t1.fld_ws_24900.fld_ws_249_from_T1212 = 0.0;
    }
    if (auto *t2043 = recordCast<TaxData_T2043>(person.GetFormData(Form::T2043, false))) {
        t2043->Calculate01();
        t1.fld_47556 = t2043->fld_47556;
    } else {
        t1.fld_47556 = 0.0;
    }

    if (rentsReported) {
        for (const TaxData_T776New *form : rents.statements()) {
            ++t1.m_nRentalSourceCount;
            t1.fld_160 = t1.fld_160 + form->fld_property_total_income.value;
            t1.fld_126 = t1.fld_126 + form->fld_9946.value;
            t1.m_dCode53540Amount += form->fld_5354.value;
            t1.m_dCode67650Amount += form->fld_6765.value;
            t1.fld_ws_6783 = t1.fld_ws_6783 + form->fld_6783.value;
        }
    }
    // Left to a section 216 return, the rents count in world income all the same, once: their
    // net on Schedule A line 3.
    if (auto *schAB = formOf<TaxData_SchA_B>(person, Form::SCHA_B))
        schAB->takeRentalStatements(rents);

    postFarmingAndFishingStatements(st);
    postBusinessStatements(st);

    double principalResidence = 0.0;
    for (Form::Multiple formId : {Form::T2091, Form::T1255}) {
        for (TaxData_T2091 *form : formsOf<TaxData_T2091>(person, formId)) {
            form->fld_Name = st.fullName();
            form->fld_sin = st.sin;
            form->Calculate01();
            principalResidence += form->fld_56.value;
            if (isNonZeroAmount(principalResidence))
                person.callForForm(Form::SCH3);
        }
    }

    if (auto *t2017 = recordCast<TaxData_T2017New>(person.GetFormData(Form::T2017, false)))
        t2017->Calculate01();
    if (auto *t1170 = recordCast<TaxData_T1170>(person.GetFormData(Form::T1170, false))) {
        t1170->Calculate01();
        t1.m_dCode67890Amount = t1170->m_totalGain50;
    } else {
        t1.m_dCode67890Amount = 0.0;
    }
    return principalResidence;
}

// Stage 12: Schedule 3 with its T1170 and T2017 inputs, then line 12700.
void postSchedule3(IndividualTaxData &person,
    TaxData_T1New &t1,
    CTaxData_Schedule_3 &sch3,
    double principalResidence)
{
    sch3.m_bDeceased = t1.IsDeceased();
    sch3.m_gainFromT2091 = principalResidence;
    if (auto *t1170 = recordCast<TaxData_T1170>(person.GetFormData(Form::T1170, false))) {
        sch3.fld_F68220T1170
            = isPositiveAmount(t1170->fld_share_col8_total.value) ? t1170->fld_68220.value : 0.0;
        sch3.fld_13200_fromT1170 = t1170->fld_share_col8_total;
        sch3.m_t1170Amount68230 = t1170->fld_68230.value;
        sch3.fld_F68240T1170
            = isPositiveAmount(t1170->fld_bond_col8_total.value) ? t1170->fld_68240.value : 0.0;
        sch3.fld_15300_fromT1170 = t1170->fld_bond_col8_total;
        sch3.m_t1170Amount68250 = t1170->fld_68250.value;
        sch3.fld_F68251T1170
            = isPositiveAmount(t1170->fld_land_col8_total.value) ? t1170->fld_68251.value : 0.0;
        sch3.fld_13800_fromT1170 = t1170->fld_land_col8_total;
        sch3.m_t1170Amount68252 = t1170->fld_68252.value;
    } else {
        sch3.fld_F68220T1170 = 0.0;
        sch3.fld_13200_fromT1170 = 0.0;
        sch3.m_t1170Amount68230 = 0.0;
        sch3.fld_F68240T1170 = 0.0;
        sch3.fld_15300_fromT1170 = 0.0;
        sch3.m_t1170Amount68250 = 0.0;
        sch3.fld_F68251T1170 = 0.0;
        sch3.fld_13800_fromT1170 = 0.0;
        sch3.m_t1170Amount68252 = 0.0;
    }
    sch3.fld_17800 = t1.fld_ws_217.fld_ws_217_2;
    auto *t2017 = recordCast<TaxData_T2017New>(person.GetFormData(Form::T2017, false));
    sch3.fld_192 = t2017 != nullptr ? t2017->fld_6706.value : 0.0;
    sch3.CalculateBeforeLine193();
    sch3.CalculateToEnd();
    // A net capital loss reaches line 12700 only on a deceased person's return.
    const double gain = sch3.fld_19900.value + t1.m_dJointCapitalGainShare;
    t1.fld_127 = (isPositiveAmount(gain) || t1.IsDeceased()) ? gain : 0.0;
    t1.m_dForeclosureGain = sch3.getMortgageForClosureAndConditionSale();
    t1.m_dForeclosureGainForAge = t1.m_dForeclosureGain;
}

} // namespace

// What the stages of step 1 share.
struct IndividualTaxData::Step1State
{
    TaxData_T1New *t1 {};
    int result {};
    ENUMTYPE_PROVINCE jurisdiction {};
    bool senior {};
    // The slips' totals of the pass, which the later steps read too.
    const STRUCT_SLIPDATA_CALCULATION *slips {};
    CTaxData_Schedule_3 *sch3 {};
    TaxData_Sch4 *sch4 {};
    TaxData_Sch9 *sch9 {};
    CTaxData_T2222 *t2222 {};
    TaxData_T1032_New *t1032 {};
    TaxData_T90 *t90 {};
    TaxData_Sch7 *sch7 {};
    CTaxData_T2205 *t2205 {};
    bool t1032Pensioner {};
    double principalResidence {};
    StatementsOffTheReturn offTheReturn {};
    bool interviewChanged {};
    int changedId {};
    // The partnerships' business income of the pass, worked when first asked.
    std::optional<PartnershipBusinessIncome> partnerships;

    const PartnershipBusinessIncome &partnershipsOf(IndividualTaxData &person)
    {
        if (!partnerships)
            partnerships.emplace(person, *t1, slips->partnershipIncome);
        return *partnerships;
    }
};

// Stage 1: jurisdiction schedules, correction, slip totals.
void IndividualTaxData::step1JurisdictionSchedulesAndSlipTotals(Step1State &st)
{
    auto &t1 = st.t1;
    auto &jurisdiction = st.jurisdiction;
    auto &sch3 = st.sch3;
    auto &sch4 = st.sch4;
    auto &sch9 = st.sch9;
    auto &t2222 = st.t2222;
    auto &t1032 = st.t1032;

    // The forms the kind of return files, and those it has no use for.
    for (const ENUMTYPE_FORM form : ReturnKindForms::filedBy(returnKind()))
        callForForm(form);
    takeFormsRuledOut(RuledOutBy::Jurisdiction);
    tellFormsTheirKind();

    // Only the calculation writes between two calculations; what came in from outside since the
    // last correction is corrected once.
    const bool correct = !m_recordsPrepared && !m_recordsCorrected;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : getFormList()) {
        if (correct)
            entry->data->ValidateAndCorrect();
        entry->data->setMainTaxProvince(jurisdiction);
    }
    if (correct) {
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : getSlipList())
            entry->data->ValidateAndCorrect();
        m_recordsCorrected = true;
    }
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : getNoteList())
        entry->data->Calculate02();

    // The names as texts once, not decoded again in every pass.
    static const std::vector<CString> provinceNames = [] {
        std::vector<CString> names;
        for (const STRUCT_PROVINCE_INFO &province : Global_Provs_Info)
            names.emplace_back(province.shortName);
        return names;
    }();
    if (jurisdiction >= 0 && jurisdiction < Global_Provs_Num)
        t1->fld_Province = provinceNames[jurisdiction];

    st.slips = &prepareSlipTotalsOfPass();
    m_recordsPrepared = m_holdPreparedRecords;
    // A return without slips calls for no form of theirs.
    if (!getSlipList().empty())
        makeFormsTheSlipTotalsOfPassCallFor();

    sch3 = recordCast<CTaxData_Schedule_3>(GetFormData(Form::SCH3, false));
    sch4 = recordCast<TaxData_Sch4>(GetFormData(Form::SCH4, false));
    sch9 = recordCast<TaxData_Sch9>(GetFormData(Form::SCH9, false));
    t2222 = recordCast<CTaxData_T2222>(GetFormData(Form::T2222, false));
    t1032 = recordCast<TaxData_T1032_New>(GetFormData(Form::T1032, false));
}

// Stage 2: clearing.
void IndividualTaxData::step1Clearing(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &sch3 = st.sch3;
    auto &sch4 = st.sch4;
    auto &sch9 = st.sch9;
    auto &t2222 = st.t2222;

    if (sch4 != nullptr) {
        sch4->fld_dividend_11 = 0.0;
        sch4->otherSlipsNonEligibleDividends() = 0.0;
        sch4->fld_interest_1 = 0.0;
        sch4->fld_interest_otherslip = 0.0;
        sch4->m_wsForeignSource.fld_foreginsource_fromslip = 0.0;
        sch4->m_wsCharge1.fld_carrycharge_slip = 0.0;
    }
    if (t2222 != nullptr) {
        t2222->fld_6757 = 0.0;
        t2222->fld_6759 = 0.0;
    }
    // Every country's form: one that stood first before keeps no slip amounts.
    forEachForm<TaxData_T2209_2036>(Form::T2209, [](TaxData_T2209_2036 *country) {
        for (const T2209Line line : {T2209Line::NonBusinessTaxPaid,
                 T2209Line::NetForeignNonBusinessIncome,
                 T2209Line::BusinessTaxPaid,
                 T2209Line::NetForeignBusinessIncome})
            country->fromSlips(line) = 0.0;
    });
    if (!t1->keepsSpouseInfo())
        t1->clearSpouseInfo();

    t1->m_dPensionTaxDeducted = s.pensionTaxDeducted;
    t1->fld_ws_10400.fld_ws_104_fromslip_other = 0.0;
    t1->fld_ws_10400.fld_ws_104_fromslip_wagelossrep = 0.0;
    t1->fld_ws_13000.fld_ws_fromslip_130 = 0.0;
    t1->fld_206 = 0.0;
    t1->fld_ws_medexp_fromslip = 0.0;
    t1->fld_ws_207.fld_ws_207_fromslip = 0.0;
    t1->fld_ws_23200.fld_ws_232_otherslips_forms = 0.0;
    // The tax deducted on the slips' boxes the rows post; the NR4's is added by its codes.
    t1->fld_ws_43700.fld_ws437_otherthan_quebec = s.postedByTheRows.of<43700>();
    t1->fld_ws_11500.fld_ws_115_fromOtherSlip = 0.0;
    t1->fld_ws_11500.fld_ws_9907 = 0.0;
    t1->fld_ws_6782 = 0.0;
    t1->fld_ws_6783 = 0.0;
    t1->fld_ws_6784 = 0.0;
    t1->fld_ws_6786 = 0.0;
    t1->m_dCode53450Amount = 0.0;
    t1->m_dCode53540Amount = 0.0;
    t1->m_dCode53650Amount = 0.0;
    t1->m_dCode55070Amount = 0.0;
    t1->m_dCode68080Amount = 0.0;
    t1->m_dCode67890Amount = 0.0;
    t1->m_dFishingIncomeOnT4 = 0.0;

    t1->m_nInfirmDependants18Plus = 0;
    t1->m_nChildrenUnder18 = 0;
    t1->m_nInfirmDependants = 0;
    if (DependantInfoStruct *deps = getDepInfo()) {
        for (int i = 0; i < deps->GetSize(); ++i) {
            const _OneDependantInfoStru *row = deps->GetAt(i);
            if (row == nullptr || !row->IsInUse() || !row->IsInfirmOrDisabled())
                continue;
            ++t1->m_nInfirmDependants;
            if (row->GetAge() >= 18)
                ++t1->m_nInfirmDependants18Plus;
        }
        t1->m_nChildrenUnder18 = deps->GetDepChildrenNumberBetweenAges(0, 18);
    }

    t1->m_bHasT1139 = false;
    t1->m_dT1139Amount9900 = 0.0;
    t1->m_dT1139Amount9901 = 0.0;
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = 0.0;
    if (sch9 != nullptr) {
        sch9->fld_ws_1.fld_1_fromslip = 0.0;
        sch9->fld_ws_32900.fld_329_fromslip = 0.0;
    }
    if (auto *sch6 = recordCast<TaxData_Sch6>(GetFormData(Form::SCH6, false)))
        sch6->setACWBAmounts(s.RC210_box10, s.RC210_box11);
    t1->fld_418 = 0.0;
}

// Stage 3: RC62, T3 and T4 slips.
void IndividualTaxData::step1PostRc62T3AndT4Slips(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &sch3 = st.sch3;
    auto &sch4 = st.sch4;

    // The RC62's boxes, the only ones the rows post on these lines.
    t1->fld_ws_11700.fld_UCCB_FromRC62 = s.postedByTheRows.of<11700>();
    t1->fld_ws_213.fld_ws_213_rc62 = s.postedByTheRows.of<21300>();
    t1->m_dT3BusinessIncome = s.T3_box24_notT2125;
    if (sch4 != nullptr) {
        sch4->m_t3Box25Income = s.T3_box25;
        sch4->fld_interest_otherslip = sch4->fld_interest_otherslip + s.T3_box25;
        sch4->otherSlipsNonEligibleDividends()
            = sch4->otherSlipsNonEligibleDividends() + s.T3_box32;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T3_box50;
    }
    if (sch3 != nullptr) {
        sch3->fld_17600 = s.T3_box21LessBox30 - s.T3_box37;
        sch3->m_bLine17600FromSlip = s.T3_hasBox21;
    }
    if (auto *t936 = recordCast<TaxData_T936New>(GetFormData(Form::T936, false))) {
        t936->fld_T3_box21 = s.T3_box21;
        t936->fld_T3_box30 = s.T3_box30;
    }
    // Box 22 is among the boxes of line 13000 the rows post.
    t1->fld_ws_13000.fld_ws_fromslip_130 = s.T3_box26LessBox31And35 + s.T3_box35AboveExemption;
    t1->fld_ws_11500.fld_ws_115_fromOtherSlip
        = t1->fld_ws_11500.fld_ws_115_fromOtherSlip + s.T3_box31;
    t1->m_dCode53650Amount += s.T3_box26_53650;
    // The T3's and the T5013's Part XII.2 tax credits, the only boxes the rows post on the line.
    t1->fld_456 = s.postedByTheRows.of<45600>();

    t1->fld_ws_10400.fld_ws_104_box30_t4 = s.T4_box30;
    t1->fld_ws_101 = s.T4_box14 - s.T4_box30;
    // Lines 10120 and 21200 the T4's rows alone post; its retiring allowances (line 13000), its
    // pension adjustment (line 20600) and its past-service contributions (line 20700) are among
    // the boxes the rows post on those lines, read below.
    t1->fld_102 = s.postedByTheRows.of<10120>();
    t1->fld_ws_212.fld_ws_212fromT4 = s.postedByTheRows.of<21200>();
    t1->fld_244 = s.T4_box43;
    t1->fld_ws_medexp_fromslip = t1->fld_ws_medexp_fromslip + s.T4_box85_claimed;
    t1->m_dCode67910Amount = s.T4_box39;
    // The T4's security options deductions, the only boxes the rows post on line 24900.
    t1->fld_ws_24900.fld_ws_249_from_slip = s.postedByTheRows.of<24900>();
    t1->m_dCode53450Amount += s.T4_box66_67_taxedWithoutBox14;
    // The Quebec tax withheld on every slip that bears it, with the income it was withheld on,
    // for all but a resident of Quebec on December 31, who claims it on the Quebec return.
    const bool quebecResident = m_nProvince == Province::QC;
    t1->fld_ws_43700.fld_ws_5349 = quebecResident ? 0.0 : s.quebecTaxWithheld;
    t1->fld_ws_43700.fld_ws_5350 = quebecResident ? 0.0 : s.incomeWithQuebecTax;
    // Line 31205: a resident of Quebec claims the PPIP premiums of box 55 apart from the EI
    // premiums; a typed amount stands. Elsewhere they go with them, on line 31200 through T2204,
    // and the line holds nothing beside a box 55 that brings them there.
    if (quebecResident) {
        t1->fld_375.writeFigure(s.T4_box55, t1->typedMarksRecorded());
    } else if (isPositiveAmount(s.T4_box55)) {
        t1->fld_375 = 0.0;
        t1->fld_375.setTypedByPerson(false);
    }
    t1->fld_bIndianAct = s.hasIndianExemptIncome ? 1 : 0;
    t1->m_dExemptIndianIncome = s.T4_box71 + s.T4_box88;
    t1->fld_5378 = 0.0;
    t1->m_bHasFisherT4 = s.T4_hasFisher;
    t1->fld_ws_5347 = s.T4_code11Income + s.T4_box71 + s.T4_code12Income + s.T4_code13Income;
}

// Stage 4: T90, income exempt under the Indian Act.
void IndividualTaxData::step1PostT90ExemptIncome(Step1State &st)
{
    auto &t1 = st.t1;
    auto &result = st.result;
    const auto &s = *st.slips;
    auto &t90 = st.t90;

    const bool calledFor = isPositiveAmount(s.T4_box71) || t1->fld_bIndianAct.IsChecked();
    if (calledFor && callForForm(Form::T90))
        ++result;
    CTaxData_Form *t90Form = GetFormData(Form::T90, false);
    if (t90Form != nullptr)
        t90Form->setKeepFlag(calledFor);
    t90 = dynamic_cast<TaxData_T90 *>(t90Form);
    if (t90 != nullptr) {
        t90->fld_Box71T4 = s.T4_box71;
        t90->fld_PensionBenefits = s.T4AP_box20_indian;
    }
}

// Stage 5: CPP/QPP facts.
void IndividualTaxData::step1CppQppFacts(Step1State &st)
{
    auto &t1 = st.t1;
    auto &result = st.result;
    const auto &s = *st.slips;
    auto &sch9 = st.sch9;
    auto &t2222 = st.t2222;

    t1->m_dQPPContributions = s.T4_box17;
    t1->m_bSelfEmploymentCPPFlag = !isNonZeroAmount(s.T4_box16) && !isNonZeroAmount(s.T4_box26_CPP);
    if (auto *sch13 = recordCast<TaxData_Sch13>(GetFormData(Form::SCH13, false))) {
        if (!sch13->fld_5478_overwrite.IsChecked())
            sch13->fld_5478 = s.T4_box24;
    }
    if (t2222 != nullptr) {
        t2222->fld_6757 = t2222->fld_6757 + s.T4_box31_zoneA;
        t2222->fld_6759 = t2222->fld_6759 + s.T4_box31_zoneB;
    }
    if (auto *t1223 = recordCast<CTaxData_T1223>(GetFormData(Form::T1223, false)))
        t1223->m_dPartAAmount = s.T4_box30;
    if (auto *cpt20 = recordCast<TaxData_CPT20_New>(GetFormData(Form::CPT20, false))) {
        cpt20->clearEntry();
        // The form has room for the first six T4 slips.
        int n = 0;
        for (const auto &t4 : s.T4_contributions) {
            if (n == 6)
                break;
            const double earnings = isNonZeroAmount(t4.box26) ? t4.box26 : t4.box14;
            cpt20->setEntryN(++n, earnings, t4.box16, t4.box17);
        }
    }
    if (auto *t691 = recordCast<TaxData_T691New>(GetFormData(Form::T691, false)))
        t691->fld_37 = s.T4_box41;
    if (isPositiveAmount(s.T4_box26_QPP) || isPositiveAmount(s.T4_box17))
        t1->m_nPensionPlanKind = 2;
    else if (isPositiveAmount(s.T4_box26_CPP) || isPositiveAmount(s.T4_box16))
        t1->m_nPensionPlanKind = 1;
    else
        t1->m_nPensionPlanKind = 0;
    result += _autoCreateSch8RC381(t1->m_nPensionPlanKind);

    const bool hasLine10100 = isNonZeroAmount(t1->fld_101.value);
    const int nonQppT4 = s.getNonQPPT4Count();
    const int qppT4 = s.getT4Count() - nonQppT4;
    const bool placementAgency = s.T4_hasCode11 || s.T4_hasCode12 || s.T4_hasCode13;
    if (auto *rc381 = recordCast<TaxData_RC381>(GetFormData(Form::RC381, false))) {
        rc381->fld_CPPPaid = s.T4_box16;
        rc381->fld_QPPPaid = s.T4_box17;
        rc381->m_hasEmploymentIncome = hasLine10100;
        rc381->m_hasCppExemptT4 = s.T4_cppExemptOnCPP;
        rc381->m_hasQppExemptT4 = s.T4_cppExemptOnQPP;
        rc381->m_nonQppT4Count = nonQppT4;
        rc381->m_qppT4Count = qppT4;
        rc381->fld_HasPlacementAgencyIncome = placementAgency ? 1 : 0;
    }
    if (auto *sch8 = recordCast<TaxData_Sch8_14>(GetFormData(Form::SCH8_14, false))) {
        sch8->fld_CPPPaid = s.T4_box16;
        sch8->m_hasCppExemptT4 = s.T4_cppExemptOnCPP;
        sch8->m_nonQppT4Count = nonQppT4;
        sch8->m_qppT4Count = qppT4;
        sch8->m_hasEmploymentIncome = hasLine10100;
        sch8->fld_HasPlacementAgencyIncome = placementAgency ? 1 : 0;
    }
    if (auto *t2204 = recordCast<TaxData_T2204_New>(GetFormData(Form::T2204, false))) {
        t2204->fld_part2_1 = s.T4_box24;
        t2204->fld_part2_PremiumDeducted1 = s.T4_box18 + s.T4_box55;
        t2204->m_insurableEarnings = s.T4_box24;
        t2204->m_ppipPremiums = s.T4_box55;
        t2204->m_allT4EIExempt = s.getT4Count() > 0 ? s.T4_allEIExempt : false;
        t2204->m_hasQuebecEmployment
            = isPositiveAmount(s.T4_box14_QC) || isPositiveAmount(s.T4_box17);
    }
    if (sch9 != nullptr) {
        sch9->fld_ws_32900.fld_329_fromslip
            = sch9->fld_ws_32900.fld_329_fromslip + s.T4_box46Government;
        sch9->fld_ws_1.fld_1_fromslip
            = sch9->fld_ws_1.fld_1_fromslip + s.T4_box46 - s.T4_box46Government;
    }
    auto *t1212 = recordCast<TaxData_T1212New>(GetFormData(Form::T1212, false));
    if (t1212 != nullptr) {
        // The form keeps its line 2 within its balance; line 10100 takes the corrected amount.
        t1212->Calculate01();
        t1->fld_ws_101 = t1->fld_ws_101 + t1212->fld_6521.value;
    }
    // An emergency volunteer's exempt part (box 87) is on line 10105, which total income does not
    // add; one who claims the volunteer firefighters' or the search and rescue amount instead
    // reports it with box 14 on line 10100. A typed line 10105 stands.
    const bool volunteersAmount = t1->fld_ws_b31220.IsChecked() || t1->fld_ws_b31240.IsChecked();
    if (volunteersAmount)
        t1->fld_ws_101 = t1->fld_ws_101 + s.T4_box87;
    const double exemptPart = volunteersAmount ? 0.0 : s.T4_box87;
    if (isNonZeroAmount(exemptPart) || isNonZeroAmount(t1->fld_10105.value))
        t1->fld_10105.writeFigure(exemptPart, t1->typedMarksRecorded());
}

// Stage 6: RRIF, investment and employment-insurance slips.
void IndividualTaxData::step1PostRrifInvestmentAndEiSlips(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &sch3 = st.sch3;
    auto &sch4 = st.sch4;
    auto &t90 = st.t90;
    auto &ws115 = t1->fld_ws_11500;
    auto &ws130 = t1->fld_ws_13000;
    auto &ws232 = t1->fld_ws_23200;
    auto &ws104 = t1->fld_ws_10400;

    ws115.fld_ws_115_fromOtherSlip = ws115.fld_ws_115_fromOtherSlip + s.T4RIF_box22_spouseDeath;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4RIF_box22_negative;
    // Boxes 16, 18 and 20 are among the boxes of lines 11500 and 13000 the rows post.
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T4RIF_box22;
    t1->m_dCode53450Amount += s.T4RIF_amountsWithTax;

    if (sch4 != nullptr)
        postT5PayerLines(*this, *sch4);

    ws104.fld_ws_104_fromslip_other = ws104.fld_ws_104_fromslip_other + s.T5_box17_workOrInvention;
    if (sch4 != nullptr) {
        sch4->m_wsForeignSource.fld_foreginsource_fromslip
            = sch4->m_wsForeignSource.fld_foreginsource_fromslip + s.T5_box15;
        sch4->fld_interest_otherslip = sch4->fld_interest_otherslip + s.T5_box17_other;
    }
    ws115.fld_ws_9907 = ws115.fld_ws_9907 + s.T5_box19_spouseDeceasedOr65;
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T5_box18;
    if (sch4 != nullptr) {
        sch4->m_t5BankInterest = s.T5_box9909;
        sch4->m_t5BondInterest = s.T5_box9910;
        sch4->m_t5TrustInterest = s.T5_box9911;
        sch4->m_t5MortgageInterest = s.T5_box9912;
        sch4->fld_interest_1 = s.T5_box9909 + s.T5_box9910 + s.T5_box9911 + s.T5_box9912
            + s.T5_box14 + s.T5_box19_other;
    }

    t1->fld_ws_ei_repay_rate = s.T4E_box7;
    t1->fld_5065 = s.T4E_box17;
    t1->fld_5533 = s.T4E_box33;
    // The T4E's benefits less the exempt ones, the only box the rows post on the line.
    t1->fld_119 = s.postedByTheRows.of<11900>();
    if (s.T4E_box36 + s.T4E_box37 > t1->fld_11905.value)
        t1->fld_11905 = s.T4E_box36 + s.T4E_box37;
    t1->fld_ws_25600.fld_ws256_from_slipT4Ebox21 = s.T4E_box21 + s.T4A_box196_taxed;
    ws232.fld_ws_232_5479 = s.T4E_box30;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4E_box30_F23210;
    t1->m_dCode53450Amount += s.T4E_box14_withTax;
    t1->fld_5378 = t1->fld_5378 + s.T4E_box18_indian;
    if (t90 != nullptr)
        t90->m_dExemptEIBenefits = s.T4E_box18_indian;
}

// Stage 7: pooled registered pension plans.
void IndividualTaxData::step1PostPrppSlips(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &sch7 = st.sch7;

    // The PRPP employer contributions, the only boxes the rows post on the line.
    t1->fld_20810 = s.postedByTheRows.of<20810>();
    if (isPositiveAmount(s.PRPP_employeeCurYear) || isPositiveAmount(s.PRPP_employeePriorYear))
        callForForm(Form::SCH7);
    sch7 = recordCast<TaxData_Sch7>(GetFormData(Form::SCH7, false));
    if (sch7 != nullptr) {
        sch7->fld_prpp_2 = s.PRPP_employeePriorYear;
        sch7->fld_prpp_3 = s.PRPP_employeeCurYear;
    }
    if (isPositiveAmount(s.PRPP_employeeExemptCurYear)
        || isPositiveAmount(s.PRPP_employeeExemptPriorYear))
        callForForm(Form::RC383);
    if (auto *rc383 = recordCast<TaxData_RC383>(GetFormData(Form::RC383, false))) {
        // Written again when it holds the slips' figure, so that the take-back knows it as the
        // calculation's once the file is opened again.
        const double exemptEarnings = std::max(s.T4_box71, s.T4_box88);
        if (!amountExceeds(rc383->fld_5875.value, exemptEarnings))
            rc383->fld_5875 = exemptEarnings;
        rc383->fld_Line4 = s.PRPP_employeeExemptPriorYear;
        rc383->fld_Line5 = s.PRPP_employeeExemptCurYear;
        rc383->Calculate01();
    }
}

// Stage 8: RRSP, OAS, CPP/QPP benefit and T4A slips.
void IndividualTaxData::step1PostRrspOasPensionBenefitAndT4ASlips(Step1State &st)
{
    auto &t1 = st.t1;
    auto &senior = st.senior;
    const auto &s = *st.slips;
    auto &t2222 = st.t2222;
    auto &t1032 = st.t1032;
    auto &t90 = st.t90;
    auto &sch7 = st.sch7;
    auto &t2205 = st.t2205;
    auto &t1032Pensioner = st.t1032Pensioner;
    auto &ws115 = t1->fld_ws_11500;
    auto &ws130 = t1->fld_ws_13000;
    auto &ws232 = t1->fld_ws_23200;
    auto &ws104 = t1->fld_ws_10400;
    auto &ws129 = t1->fld_ws_129;

    t1->fld_ws_31400.fld_ws314_7 = s.T4RSP_box16_spouseDeath;
    ws129.fld_ws_9908 = s.T4RSP_box16_other + s.T4RSP_box16_spouseDeath;
    if (!senior) {
        t1->m_dTreatyExemptFromDriver = s.T4RSP_box16_other;
    } else {
        t1->m_dTreatyExemptFromDriver = 0.0;
        t1->fld_ws_31400.fld_ws314_7 = t1->fld_ws_31400.fld_ws314_7 + s.T4RSP_box16_other;
    }
    ws129.fld_ws_129_otherslip = s.postedByTheRows.of<12900>() + s.T4RSP_box28;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4RSP_box28_negative;
    if (sch7 != nullptr) {
        sch7->fld_247 = s.T4RSP_box27;
        sch7->fld_263 = s.T4RSP_box25;
    }
    t2205 = recordCast<CTaxData_T2205>(GetFormData(Form::T2205, false));
    if (t2205 != nullptr)
        t2205->fld_SpousalRRSP = s.T4RSP_spousalAmounts;
    // The T4A(OAS)'s box 18, the only box the rows post on line 11300.
    t1->fld_113 = s.postedByTheRows.of<11300>();
    ws232.fld_ws_232_5351 = s.T4AOAS_box20;
    // The net federal supplements, the only box the rows post on the line; line 25000's chart
    // deducts them again.
    t1->fld_146 = s.postedByTheRows.of<14600>();
    // The T4A(P)'s benefits, but for the death benefit of box 18 (line 13000), and of them the
    // disability benefits of box 16, the only boxes the rows post on these lines.
    t1->fld_114 = s.postedByTheRows.of<11400>();
    t1->fld_11410 = s.postedByTheRows.of<11410>();
    t1->fld_ws_5555 = s.T4AP_maxBox21;
    t1->fld_ws_5540 = s.T4AP_maxBox23;
    t1->fld_ws_5566 = s.T4AP_box14;
    t1->m_bFirstYearRetirement = s.T4AP_firstYearRetirement;
    t1->m_dCode53450Amount += s.T4AP_box18_nonZero;
    t1->fld_5378 = t1->fld_5378 + s.T4AP_box20_indian;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4AP_box20_indian;

    const SlipRowPosting::Totals &posted = s.postedByTheRows;
    ws115.fld_ws_9907 = ws115.fld_ws_9907 + posted.annuitiesAt65;
    ws115.fld_115_box16_t4a = posted.of<11500>();
    t1->fld_125 = posted.of<12500>();
    ws104.fld_ws_104_fromslip_wagelossrep = ws104.fld_ws_104_fromslip_wagelossrep + s.T4A_box107;
    ws104.fld_ws_104_fromslip_other
        = ws104.fld_ws_104_fromslip_other + s.T4A_box104LessResearch + posted.of<10400>();
    ws115.fld_ws_115_fromOtherSlip = ws115.fld_ws_115_fromOtherSlip + posted.otherPaymentsAt65;
    ws104.fld_ws_9916 = s.T4A_wageLossPremium;
    // The boxes of line 13000 the slips' rows post: the T4's retiring allowances, the T4A's (its
    // annuities and PRPP payments under 65, its accumulated income payments, whose tax Form
    // T1172 works), the T4A-RCA's, the T4RIF's, the T4A(P)'s death benefit, the T3's box 22 and
    // the T5013's box 114, at the person's shares.
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + posted.of<13000>();
    t1->fld_ws_medexp_fromslip = t1->fld_ws_medexp_fromslip + s.T4A_box135_claimed;
    if (auto *t1172 = recordCast<TaxData_T1172New>(GetFormData(Form::T1172, false)))
        t1172->fld_T4A_box40 = s.T4A_box40;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + posted.of<23200>();
    ws130.fld_ws_fromslip_130_crb = s.T4A_box202;
    ws130.fld_ws_fromslip_130_crsb = s.T4A_box203;
    ws130.fld_ws_fromslip_130_crcb = s.T4A_box204;
    t1->m_dEarnedIncomeOnLine13000 = s.line13000EarnedIncome();
    // Post-doctoral fellowships are taxable in full, beside the scholarships.
    t1->fld_13010 = s.T4A_box105_taxable + posted.of<13010>();
    t1->m_dCode53450Amount += s.T4A_incomeWithTax;
    t1->fld_206 = t1->fld_206 + posted.of<20600>();
    t1->fld_ws_207.fld_ws_207_fromslip = t1->fld_ws_207.fld_ws_207_fromslip + posted.of<20700>();
    t1032Pensioner = t1032 != nullptr && senior && t1032->fld_IsPensioner.value == 0;
    if (t1032Pensioner)
        t1032->fld_68025 = s.T4A_box128;
    if (t2222 != nullptr) {
        t2222->fld_6757 = t2222->fld_6757 + s.T4A_box124_zoneA;
        t2222->fld_6759 = t2222->fld_6759 + s.T4A_box124_zoneB;
    }
    if (t90 != nullptr)
        t90->m_dExemptEIBenefits += posted.exemptOf<13000>();
}

// Stage 9: FHSA, non-resident, tuition, transit and other slips.
void IndividualTaxData::step1PostFhsaNonResidentTuitionAndOtherSlips(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &sch3 = st.sch3;
    auto &sch4 = st.sch4;
    auto &sch9 = st.sch9;
    auto &t1032 = st.t1032;
    auto &t1032Pensioner = st.t1032Pensioner;
    auto &ws437 = t1->fld_ws_43700;
    auto &ws104 = t1->fld_ws_10400;

    if (auto *sch15 = recordCast<TaxData_Sch15>(GetFormData(Form::SCH15, false))) {
        sch15->fld_T4FHSA_box18 = s.T4FHSA_box18;
        sch15->fld_T4FHSA_box38 = s.T4FHSA_box38;
        sch15->fld_T4FHSA_RRSPTransfers = s.T4FHSA_box32 + s.T4FHSA_box34;
        sch15->fld_T4FHSA_box36 = s.T4FHSA_box36;
        sch15->fld_T4FHSA_box20 = s.T4FHSA_box20;
    }
    // The FHSA's taxable amounts, the only ones the rows post on these lines.
    const double fhsaTaxable = s.postedByTheRows.of<12905>();
    const double fhsaOtherTaxable = s.postedByTheRows.of<12906>();
    t1->fld_12906 = fhsaOtherTaxable;
    t1->fld_12905 = fhsaTaxable;
    const bool fhsaTaxed = isPositiveAmount(s.T4FHSA_box30);
    if (fhsaTaxed)
        t1->m_dCode53450Amount += fhsaTaxable + fhsaOtherTaxable;
    // Only a deemed resident's return or a section 217 return reports NR4 income and claims its
    // tax withheld.
    const std::vector<NR4Slip> nr4All = nr4Slips(*this);
    const NR4Lines nr4 = sortNR4Lines(*this, nr4All);
    nr4.markSlips();
    double nr4Withheld = 0.0;
    for (const auto *lines : {&nr4.reported, &nr4.taxOnly}) {
        for (const TaxData_SchC::SlipIncome &line : *lines)
            nr4Withheld += line.withheld;
    }
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + nr4Withheld;
    postNR4Income(*t1, nr4.reported, st.senior);
    // A section 217 return lists its NR4 pensions and benefits and its old age security, of
    // the T4A(OAS) slips and of NR4 code 44, on Schedule C: only codes of section 217 income
    // have a row there.
    if (auto *schC = formOf<TaxData_SchC>(*this, Form::SCHC)) {
        using Row = NR4IncomeCodes::ScheduleCRow;
        const std::vector<TaxData_SchC::SlipIncome> lines = allLines(nr4All);
        schC->takeNR4Income(lines);
        std::vector<TaxData_SchC::SlipIncome> oas;
        std::vector<TaxData_SchC::RowIncome> benefits;
        for (const NonResidentSlipIncome::Benefit &benefit : s.section217Benefits) {
            if (benefit.row == Row::OldAgeSecurity)
                oas.push_back({CString(), benefit.gross, benefit.withheld});
            else
                benefits.push_back({benefit.row, benefit.gross, benefit.withheld, benefit.from});
        }
        for (const TaxData_SchC::SlipIncome &line : lines) {
            const NR4IncomeCodes::Code *code = NR4IncomeCodes::find(line.code.toQString());
            if (code && code->scheduleC == Row::OldAgeSecurity)
                oas.push_back(line);
        }
        schC->takeOASIncome(oas);
        schC->takeOtherSlipIncome(benefits);
    }
    // What a non-resident's return keeps off, all of it without the election and what the
    // election does not cover with it, is Canadian-source income the return does not report,
    // part of the world income all the same.
    if (auto *schAB = formOf<TaxData_SchA_B>(*this, Form::SCHA_B)) {
        double keptOff = 0.0;
        for (const TaxData_SchC::SlipIncome &line : nr4.keptOff)
            keptOff += line.gross;
        schAB->fld_CanOtherIncNR4 = keptOff;
    }
    if (auto *sch11 = recordCast<TaxData_Sch11>(GetFormData(Form::SCH11, false))) {
        // A line the slips' figure reaches is the calculation's, also when it already held as
        // much; one held above it is the person's (WrittenByCalculation).
        if ((isPositiveAmount(s.T2202_partTimeMonths)
                && !sch11->fld_overwrite_ColBMonth.IsChecked())
            || s.T2202_partTimeMonths >= sch11->fld_ColB_Month.value)
            sch11->fld_ColB_Month = s.T2202_partTimeMonths;
        if ((isPositiveAmount(s.T2202_fullTimeMonths)
                && !sch11->fld_overwrite_ColCMonth.IsChecked())
            || s.T2202_fullTimeMonths >= sch11->fld_ColC_Month.value)
            sch11->fld_ColC_Month = s.T2202_fullTimeMonths;
        const double fees = s.T2202_feesOtherSessions + s.T2202_feesPartTimeSessions;
        if (fees >= sch11->fld_320.value)
            sch11->fld_320 = fees;
    }
    // The T5007's benefits, the only boxes the rows post on these lines, and a registered
    // Indian's exempt social assistance.
    t1->fld_ws_14400.fld_ws_144_slip = s.postedByTheRows.of<14400>();
    t1->fld_5378 = t1->fld_5378 + s.postedByTheRows.exemptOf<14400>();
    t1->fld_ws_14500.fld_ws_145_slip = s.postedByTheRows.of<14500>();
    t1->m_bT5007ManitobaHasBox11 = s.T5007_MB_hasBox11;
    t1->m_dT5007ManitobaMinBox14 = s.T5007_MB_minBox14;
    if (sch9 != nullptr)
        sch9->fld_ws_1.fld_1_fromslip = sch9->fld_ws_1.fld_1_fromslip + s.T4A_box46;
    t1->fld_ws_41300.fld_413_fromT5006 = s.T5006_box10LessAssisted + s.T5006_box8LessAssisted;
    // The T5006's box 11, the only box the rows post on line 41800.
    t1->fld_6820 = s.postedByTheRows.of<41800>();
    t1->fld_418 = t1->fld_418 + s.postedByTheRows.of<41800>();
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T5013_box70;
    static const CString partnershipLine("Partnership Income/Loss from T5013 slip");
    t1->fld_ws_12200.fld_partnership_specify_1 = partnershipLine;
    // A limited partner's rents (box 107) are rental income, line 12600, and the farming and
    // fishing income (boxes 101 and 103) lines 14100 and 14300 (stage 11): line 12200 takes the
    // business income alone.
    t1->fld_ws_12200.fld_partnership_1 = s.T5013_box104;
    if (sch4 != nullptr) {
        sch4->m_wsForeignSource.fld_foreginsource_fromslip
            = sch4->m_wsForeignSource.fld_foreginsource_fromslip + s.T5013_box146_foreign;
        sch4->fld_interest_otherslip
            = sch4->fld_interest_otherslip + s.T5013_box55 + s.T5013_box50 + s.T5013_box146;
        sch4->otherSlipsNonEligibleDividends()
            = sch4->otherSlipsNonEligibleDividends() + s.T5013_box51_1;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T5013_box52_1;
        sch4->m_wsCharge1.fld_carrycharge_slip = s.T5013_box57 + s.T5013_box210;
    }
    t1->m_dCode53540Amount += s.T5013_box108;
    // The T5013's limited partnership losses of other years and its journalism labour credit, the
    // only boxes the rows post on lines 25100 and 47555.
    t1->fld_ws_25100.fld_251_fromslip = s.postedByTheRows.of<25100>();
    t1->fld_47555 = s.postedByTheRows.of<47555>();
    if (sch4 != nullptr) {
        sch4->otherSlipsNonEligibleDividends()
            = sch4->otherSlipsNonEligibleDividends() + s.T4PS_box25;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T4PS_box31;
    }
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T4PS_box34;
    ws104.fld_ws_104_fromslip_other = ws104.fld_ws_104_fromslip_other + s.T4PS_box35;
    if (t1032Pensioner)
        t1032->fld_68026 = s.T4ARCA_box17;
}

// Stage 9b: the slips' foreign income and tax, on the foreign tax credit form of the country each
// slip names. The first form takes a slip that names none, or one that no form names, and tells
// of it when the return has more forms, where the slip may belong.
void IndividualTaxData::step1PostForeignSlips(Step1State &st)
{
    const auto &countries = st.slips->foreignCountries;
    // Most returns have no slip with foreign amounts: nothing to match, every pass.
    if (countries.empty()) {
        forEachForm<TaxData_T2209_2036>(Form::T2209, [](TaxData_T2209_2036 *form) {
            if (!form->slipsHeld.isEmpty() || !form->slipsWithoutCountry.isEmpty()
                || !form->slipsWithBusinessBoxes.isEmpty()
                || !form->slipsBusinessIncomeUnreported.isEmpty())
                form->holdSlips({}, {}, {}, {});
        });
        return;
    }
    std::vector<TaxData_T2209_2036 *> forms;
    forEachForm<TaxData_T2209_2036>(
        Form::T2209, [&forms](TaxData_T2209_2036 *form) { forms.push_back(form); });
    if (forms.empty())
        return;
    std::vector<std::vector<const QString *>> held(forms.size());
    std::vector<std::vector<const QString *>> withoutCountry(forms.size());
    std::vector<std::vector<const QString *>> withBusinessBoxes(forms.size());
    std::vector<std::vector<const QString *>> businessIncomeUnreported(forms.size());
    // Box 119 is part of a partnership's business income, which the return reports in other
    // places: the T2209s count no more of it than that, each slip its own partnership's.
    std::vector<double> taxedIncome;
    for (const STRUCT_SLIPDATA_CALCULATION::ForeignCountrySlips &country : countries) {
        for (const auto &slip : country.cappedIncome) {
            taxedIncome.resize(st.slips->partnershipIncome.size());
            taxedIncome[slip.partnership] += slip.income;
        }
    }
    const std::vector<double> counted = taxedIncome.empty()
        ? std::vector<double>()
        : st.partnershipsOf(*this).countedForForeignTax(taxedIncome);
    const auto &rows = ForeignSlipBoxes::rows();
    for (const STRUCT_SLIPDATA_CALCULATION::ForeignCountrySlips &country : countries) {
        size_t at = 0;
        bool named = false;
        for (size_t i = 0; i < forms.size() && !country.key.isEmpty(); ++i) {
            if (forms[i]->countryKey() == country.key) {
                at = i;
                named = true;
                break;
            }
        }
        TaxData_T2209_2036 *form = forms[at];
        // Row by row, in the order the slips' totals were posted in, so that one country's form
        // holds the very sums it held when every slip went to it.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            CFloatField &income = form->fromSlips(rows[row].incomeLine);
            if (rows[row].taxBoxOf == ForeignSlipBoxes::Row::TaxBox::Own) {
                CFloatField &tax = form->fromSlips(rows[row].taxLine);
                tax = tax + country.tax[row];
            }
            if (rows[row].counted
                != ForeignSlipBoxes::Row::Counted::UpToReportedPartnershipIncome) {
                income = income + country.income[row];
                continue;
            }
            for (const auto &slip : country.cappedIncome) {
                if (slip.row != row)
                    continue;
                const double slipCounted = counted[slip.partnership];
                income = income + slipCounted;
                if (amountExceeds(slip.income, slipCounted))
                    businessIncomeUnreported[at].push_back(slip.name);
            }
        }
        held[at].insert(held[at].end(), country.slips.begin(), country.slips.end());
        withBusinessBoxes[at].insert(withBusinessBoxes[at].end(),
            country.businessSlips.begin(),
            country.businessSlips.end());
        if (!named && forms.size() > 1)
            withoutCountry[at].insert(
                withoutCountry[at].end(), country.slips.begin(), country.slips.end());
    }
    for (size_t i = 0; i < forms.size(); ++i)
        forms[i]->holdSlips(
            held[i], withoutCountry[i], withBusinessBoxes[i], businessIncomeUnreported[i]);
}

// Stage 10: interview data and identification.
void IndividualTaxData::step1InterviewAndIdentification(Step1State &st)
{
    auto &t1 = st.t1;
    const auto &s = *st.slips;
    auto &interviewChanged = st.interviewChanged;
    auto &changedId = st.changedId;
    auto &ws130 = t1->fld_ws_13000;
    auto &ws232 = t1->fld_ws_23200;

    if (interviewChanged) {
        for (STRUCT_WIZDATA_ITEM_2004 *entry : getWizList())
            entry->data->Calculate02();
        ReadDataFromWizards(changedId);
    }
    t1->fld_DiscounterNumber = "";
    t1->fld_bSetStatus = CPreparerSettings::instance().number("OverwriteStatus") != 0 ? 1 : 0;
    t1->m_dCode67650Amount = s.T5003_box11 + ws232.fld_ws_232_6765.value;
    t1->m_dCode68100Amount = s.T4A_box24_6810 + s.T4A_box28_6810 + s.T3_box26_6810
        + ws130.fld_ws_other_130_6810.value + t1->fld_ws_25100.fld_ws_6810_from251.value;
    t1->m_dCode68110Amount = s.T4A_box28_6811 + ws130.fld_ws_other_130_6811.value;
    t1->m_dCode5365Amount = s.T3_box21_5365;

    t1->fld_160 = 0.0;
    t1->fld_126 = 0.0;
    t1->fld_ws_PlacementAgency_Income = 0.0;
    t1->fld_164 = 0.0;
    t1->fld_137 = 0.0;
    t1->fld_166 = 0.0;
    t1->fld_139 = 0.0;
    t1->fld_168 = 0.0;
    t1->fld_141 = 0.0;
    t1->fld_170 = 0.0;
    t1->fld_143 = 0.0;
    t1->m_dFarmingIncomeTotal = 0.0;
    t1->fld_162 = t1->m_dT3BusinessIncome;
    t1->fld_135 = t1->m_dT3BusinessIncome;
    t1->CalculateLine213ByWorkSheet();
    t1->m_nRentalSourceCount = 0;
    t1->m_nT5013BusinessCount = 0;
    t1->m_nT5013ProfessionalCount = 0;
    t1->m_nT5013FarmingCount = 0;
    t1->m_nT5013CommissionCount = 0;
    t1->m_nT5013FishingCount = 0;
    t1->m_dPartnershipIncomeNotForCPP = 0.0;
    t1->m_dLimitedPartnerFarmingAndFishing = 0.0;
}

// Stage 11: income statements.
void IndividualTaxData::step1PostIncomeStatements(Step1State &st)
{
    auto &t1 = st.t1;
    auto &principalResidence = st.principalResidence;

    principalResidence = postStatements(*this, *t1, st.offTheReturn);
    // Self-employed commissions of the T4As, where no statement of commission income reports
    // them with their expenses: gross and net commissions alike.
    if (isNonZeroAmount(st.slips->T4A_box20)
        && formsOf<TaxData_T2125_New>(*this, Form::T2125_COMMISSION).empty()) {
        t1->fld_166 = t1->fld_166 + st.slips->T4A_box20;
        t1->fld_139 = t1->fld_139 + st.slips->T4A_box20;
        ++t1->m_nT5013CommissionCount;
    }
    // Line 12600 is worked afresh from the statements above: the slips' rents go on after them.
    t1->fld_126 = t1->fld_126 + st.slips->T5013_box23;
    // So are a limited partner's farming and fishing income, as reported, beside the statements'
    // and past their restricted-farm-loss rule; the CPP counts them with line 12200.
    t1->fld_141 = t1->fld_141 + st.slips->T5013_box101;
    t1->fld_143 = t1->fld_143 + st.slips->T5013_box103;
    t1->m_dLimitedPartnerFarmingAndFishing = st.slips->T5013_box101 + st.slips->T5013_box103;
    t1->m_dPartnershipIncomeNotForCPP += t1->m_dLimitedPartnerFarmingAndFishing;
    t1->m_dBusinessInvestmentLossOfSlips = st.slips->T5013_box56;
}

// Stage 10b: a true non-resident's foreign partnership income or loss, which the return's lines
// leave out wherever it is reported: line 12200 through its worksheet's own line, the statements'
// lines at stage 11.
void IndividualTaxData::step1ForeignPartnershipIncomeOff(Step1State &st)
{
    StatementsOffTheReturn &off = st.offTheReturn;
    off = {};
    off.leavesForeignOff = ReturnKinds::taxedOnIncomeEarnedInCanadaOnly(returnKind());
    if (off.leavesForeignOff && !st.slips->partnershipIncome.empty())
        off.partnerships = st.partnershipsOf(*this).leftOff();
    st.t1->fld_ws_12200.fld_partnership_foreign = off.partnerships.onLine12200;
}

// Stage 11b: what a true non-resident's return leaves off, told to each slip and statement it is
// of, and its Canadian and its foreign income on Schedule A's lines of their own.
void IndividualTaxData::step1SayWhatStaysOffTheReturn(Step1State &st)
{
    const StatementsOffTheReturn &off = st.offTheReturn;
    if (!off.leavesForeignOff) {
        // A calculation of another kind of return takes back, once, what one of a non-resident
        // told the records.
        if (std::exchange(m_incomeOffTheReturnTold, false)) {
            for (STRUCT_SLIPDATA_ITEM_2004 *entry : getSlipList()) {
                if (auto *told = dynamic_cast<IncomeOffTheReturn *>(entry->data))
                    told->takeOffTheReturn({});
            }
            forEachStatementOfBusiness(
                *this, [](StatementOfBusiness &statement) { statement.takeOffTheReturn({}); });
        }
        return;
    }
    m_incomeOffTheReturnTold = true;
    const bool section217 = returnKind() == ReturnKind::Section217;
    double canadian = 0.0;
    double foreign = 0.0;
    // Each told slip's partnership income abroad, found by its place in the list; none where the
    // person holds no partnership slip.
    const auto &told = st.slips->nonResidentSlips;
    const std::vector<double> &foreignOfSlip = off.partnerships.foreignOfSlip;
    std::vector<double> partnershipForeign(foreignOfSlip.empty() ? 0 : told.size());
    for (std::size_t i = 0; i < foreignOfSlip.size(); ++i) {
        const std::size_t place = st.slips->partnershipIncome[i].told;
        if (place != STRUCT_SLIPDATA_CALCULATION::noPlace)
            partnershipForeign[place] += foreignOfSlip[i];
    }
    // Each slip listed is told, with nothing where it now leaves none.
    for (std::size_t place = 0; place < told.size(); ++place) {
        const STRUCT_SLIPDATA_CALCULATION::NonResidentSlip &slip = told[place];
        const NonResidentSlipIncome::LeftOff &left = slip.leftOff;
        IncomeOffTheReturn::Facts facts;
        facts.kind = Global_Slips_Info[slip.slipId].shortName;
        facts.payer = slip.payer;
        facts.canadian = left.canadian;
        facts.foreign = left.foreign;
        facts.withheld = left.withheld;
        facts.withheldClaimed = left.withheldClaimed;
        facts.electionCovers = left.electionCovers;
        facts.section217Return = section217;
        if (!partnershipForeign.empty())
            facts.foreign += partnershipForeign[place];
        canadian += facts.canadian;
        foreign += facts.foreign;
        slip.told->takeOffTheReturn(facts);
    }
    // Every statement of a business says whether its business is abroad, and is asked the place
    // it names none.
    forEachStatementOfBusiness(*this, [&](StatementOfBusiness &statement) {
        IncomeOffTheReturn::Facts facts;
        facts.kind = statement.statementKind();
        facts.payer = &statement.businessName();
        facts.section217Return = section217;
        for (const auto &[abroad, net] : off.abroad) {
            if (abroad == &statement) {
                facts.businessAbroad = true;
                facts.foreign = net;
                foreign += net;
            }
        }
        facts.noPlaceNamed = !statement.namesPlaceOfBusiness();
        statement.takeOffTheReturn(facts);
    });
    if (auto *schAB = formOf<TaxData_SchA_B>(*this, Form::SCHA_B)) {
        schAB->fld_CanIncSlips = canadian;
        schAB->fld_OutIncSlips = foreign;
    }
}

// Stage 12: Schedule 3 and line 12700 (a Schedule 3 made by stage 11 counts from the next
// pass on).
void IndividualTaxData::step1PostSchedule3AndLine12700(Step1State &st)
{
    auto &t1 = st.t1;
    auto &sch3 = st.sch3;
    auto &principalResidence = st.principalResidence;

    if (sch3 != nullptr)
        postSchedule3(*this, *t1, *sch3, principalResidence);
    else {
        t1->m_dForeclosureGain = 0.0;
        t1->m_dForeclosureGainForAge = 0.0;
        t1->fld_127 = t1->m_dJointCapitalGainShare;
    }
    auto &ws122 = t1->fld_ws_12200;
    t1->m_dCode53540Amount += ws122.fld_122_5354.value;
    t1->m_dCode67650Amount += ws122.fld_122_6765.value;
    t1->fld_ws_6784 = t1->fld_ws_6784 + ws122.fld_122_6784.value;
}

// Stage 13: Schedule 4 into the T1.
void IndividualTaxData::step1PostSchedule4(Step1State &st)
{
    auto &t1 = st.t1;
    auto &sch4 = st.sch4;

    if (sch4 != nullptr) {
        sch4->Calculate01();
        t1->fld_12010 = sch4->fld_Line180;
        t1->fld_12000 = sch4->fld_dividend;
        t1->fld_121 = sch4->fld_interest + t1->m_dJointInterestShare;
        t1->fld_221 = sch4->fld_22100;
        t1->fld_ws_6782 = t1->fld_ws_6782 + sch4->fld_221_6782.value;
        t1->fld_ws_6784 = t1->fld_ws_6784 + sch4->fld_221_6784.value;
        t1->fld_ws_6786 = t1->fld_ws_6786 + sch4->fld_221_6786.value;
        t1->m_dCode67650Amount += sch4->fld_221_6765.value;
    } else {
        t1->fld_12010 = 0.0;
        t1->fld_12000 = 0.0;
        t1->fld_122 = 0.0;
        t1->fld_221 = 0.0;
        t1->fld_121 = t1->m_dJointInterestShare;
    }
}

// Stage 14: T2205, amounts of a spouse's registered plans.
void IndividualTaxData::step1PostT2205(Step1State &st)
{
    auto &t1 = st.t1;
    auto &senior = st.senior;
    auto &t2205 = st.t2205;
    auto &ws115 = t1->fld_ws_11500;
    auto &ws130 = t1->fld_ws_13000;
    auto &ws129 = t1->fld_ws_129;

    if (t2205 != nullptr) {
        CString fullName;
        t1->ConstructFullName(fullName);
        t2205->fld_TaxYear = TaxYear::Text;
        t2205->fld_Name = fullName;
        t2205->fld_SIN = t1->fld_SinNum.value;
        t2205->fld_SpouseSIN = t1->fld_SinNumOfSpouse.value;
        t2205->Calculate01();
        ws129.fld_ws_129_fromT2205 = -t2205->fld_SplitAmount.value;
        if (senior)
            ws115.fld_ws_115_T2205 = ws115.fld_ws_115_T2205 + t2205->fld_HolderAmount.value;
        else
            ws130.fld_ws_130_T2205 = ws130.fld_ws_130_T2205 + t2205->fld_HolderAmount.value;
    }
}

int IndividualTaxData::CalculateStep1(bool interviewChanged, int changedId)
{
    Step1State st;
    st.interviewChanged = interviewChanged;
    st.changedId = changedId;
    auto &t1 = st.t1;
    auto &result = st.result;
    auto &jurisdiction = st.jurisdiction;
    auto &senior = st.senior;

    t1 = recordCast<TaxData_T1New>(GetFormData(Form::T1, false));
    if (t1 == nullptr)
        return 0;
    result = 0;
    jurisdiction = getProvince();
    senior = t1->GetAge() >= 65;

    step1JurisdictionSchedulesAndSlipTotals(st);
    step1Clearing(st);
    step1PostRc62T3AndT4Slips(st);
    step1PostT90ExemptIncome(st);
    step1CppQppFacts(st);
    step1PostRrifInvestmentAndEiSlips(st);
    step1PostPrppSlips(st);
    step1PostRrspOasPensionBenefitAndT4ASlips(st);
    step1PostFhsaNonResidentTuitionAndOtherSlips(st);
    step1PostForeignSlips(st);
    step1InterviewAndIdentification(st);
    step1ForeignPartnershipIncomeOff(st);
    step1PostIncomeStatements(st);
    step1SayWhatStaysOffTheReturn(st);
    step1PostSchedule3AndLine12700(st);
    step1PostSchedule4(st);
    step1PostT2205(st);
    // Pension splitting comes last: the most that can be split counts every pension amount
    // posted above, the RRIF amounts of T2205 among them.
    _calculateT1032_step1(*t1);
    return result;
}

#include "RefundableCreditRules.h"

#include "ReturnKind.h"
#include "TaxYear.h"

#include <QStringList>

#include <vector>

namespace {

using Kind = ReturnKind;
using Credit = RefundableCreditRules::Credit;
using Condition = RefundableCreditRules::LineCondition;
constexpr int NoAge = RefundableCreditRules::NoAgeLimit;

// Columns: resident all year, immigrant, emigrant, deemed resident, non-resident, section 216,
// section 217. A section 216 return reports rents alone and claims only its tax paid by
// instalments; a section 217 return is a non-resident's T1.
// Every T1 but section 216's: a T2203 allocates a non-resident's income to Quebec too, and
// line 44000 takes its line 15, which is 0 without income allocated to Quebec.
constexpr std::array<bool, ReturnKinds::Count> everyT1 {true, true, true, true, true, false, true};
constexpr std::array<bool, ReturnKinds::Count> residentOfAProvince {
    true, true, true, false, false, false, false};
constexpr std::array<bool, ReturnKinds::Count> residentThroughoutTheYear {
    true, false, false, true, false, false, false};
constexpr std::array<bool, ReturnKinds::Count> everyReturn {
    true, true, true, true, true, true, true};

const std::array<RefundableCreditRules::Rule, RefundableCreditRules::Credits> s_rules {{
    {Credit::QuebecAbatement,
        44000,
        "refundable Quebec abatement",
        everyT1,
        NoAge,
        NoAge,
        "a resident of Quebec or a person with income allocated to Quebec on Form T2203"},
    {Credit::FirstNationsAbatement,
        44100,
        "First Nations abatement",
        residentOfAProvince,
        NoAge,
        NoAge,
        "a resident of Yukon",
        Condition::YukonReturn},
    {Credit::CppOverpayment,
        44800,
        "CPP or QPP overpayment",
        everyT1,
        NoAge,
        NoAge,
        "a person who contributed more than was owed, unless resident in Quebec on December 31 "
        "(the Quebec return refunds it)",
        Condition::ProvinceOtherThanQuebec},
    {Credit::EiOverpayment,
        45000,
        "employment insurance overpayment",
        everyT1,
        NoAge,
        NoAge,
        "a person who paid more premiums than were owed"},
    {Credit::MedicalExpenseSupplement,
        45200,
        "refundable medical expense supplement",
        residentThroughoutTheYear,
        18,
        NoAge,
        "a person resident in Canada throughout the year, as a deemed resident is, 18 or older "
        "at the end of the year and not filing the return of the year before a bankruptcy",
        Condition::NotBankrupt},
    {Credit::WorkersBenefit,
        45300,
        "Canada workers benefit",
        residentThroughoutTheYear,
        NoAge,
        NoAge,
        "a person resident in Canada throughout the year, as a deemed resident is"},
    {Credit::TrainingCredit,
        45350,
        "Canada training credit",
        residentThroughoutTheYear,
        26,
        65,
        "a person resident in Canada for all of the year, as a deemed resident is, and at least "
        "26 and less than 66 years of age at the end of the year"},
    {Credit::HomeRenovation,
        45355,
        "multigenerational home renovation tax credit",
        residentThroughoutTheYear,
        NoAge,
        NoAge,
        "a person resident in Canada throughout the year, as a deemed resident is"},
    {Credit::InvestmentTaxCredit,
        45400,
        "refund of investment tax credit",
        everyT1,
        NoAge,
        NoAge,
        "a person with a refundable investment tax credit on Form T2038(IND)"},
    {Credit::TrustTaxCredit,
        45600,
        "Part XII.2 trust tax credit",
        everyT1,
        NoAge,
        NoAge,
        "a person with box 38 of a T3 slip or box 209 of a T5013 slip"},
    {Credit::GstHstRebate,
        45700,
        "employee and partner GST/HST rebate",
        everyT1,
        NoAge,
        NoAge,
        "a person with a rebate on Form GST370"},
    {Credit::EducatorSupplies,
        46900,
        "eligible educator school supply tax credit",
        everyT1,
        NoAge,
        NoAge,
        "an eligible educator"},
    {Credit::JournalismLabour,
        47555,
        "Canadian journalism labour tax credit",
        everyT1,
        NoAge,
        NoAge,
        "a partner with box 236 of a T5013 slip"},
    {Credit::FuelChargeFarmers,
        47556,
        "return of fuel charge proceeds to farmers tax credit",
        everyT1,
        NoAge,
        NoAge,
        "a farmer with a credit on Form T2043"},
    {Credit::AirQuality,
        47557,
        "air quality improvement tax credit",
        everyT1,
        NoAge,
        NoAge,
        "a partner with box 238 of a T5013 slip"},
    {Credit::Instalments,
        47600,
        "tax paid by instalments",
        everyReturn,
        NoAge,
        NoAge,
        "a person who paid instalments"},
    {Credit::ProvincialCredits,
        47900,
        "provincial or territorial credits",
        residentOfAProvince,
        NoAge,
        NoAge,
        "a resident of a province or territory other than Quebec",
        Condition::ProvinceOtherThanQuebec},
}};

bool tooYoung(const RefundableCreditRules::Rule &rule, int age)
{
    return age >= 0 && rule.minimumAge != NoAge && age < rule.minimumAge;
}

bool tooOld(const RefundableCreditRules::Rule &rule, int age)
{
    return age >= 0 && rule.maximumAge != NoAge && age > rule.maximumAge;
}

bool conditionHolds(Condition condition, const RefundableCreditRules::Claimant &claimant)
{
    switch (condition) {
    case Condition::NotBankrupt:
        return !claimant.bankrupt;
    case Condition::YukonReturn:
        return claimant.jurisdiction == Province::YT;
    case Condition::ProvinceOtherThanQuebec:
        return claimant.jurisdiction != Province::QC;
    case Condition::None:
        break;
    }
    return true;
}

const char *conditionWords(Condition condition)
{
    switch (condition) {
    case Condition::NotBankrupt:
        return "this is the return of the year before your bankruptcy";
    case Condition::YukonReturn:
        return "this is not a Yukon return";
    case Condition::ProvinceOtherThanQuebec:
        return "this is a Quebec return";
    case Condition::None:
        break;
    }
    return "";
}

} // namespace

const std::array<RefundableCreditRules::Rule, RefundableCreditRules::Credits> &
RefundableCreditRules::rules()
{
    return s_rules;
}

const RefundableCreditRules::Rule &RefundableCreditRules::rule(Credit credit)
{
    return s_rules[static_cast<std::size_t>(credit)];
}

bool RefundableCreditRules::mayClaim(Credit credit, const Claimant &claimant)
{
    const Rule &r = rule(credit);
    return r.kinds[static_cast<std::size_t>(claimant.kind)] && !tooYoung(r, claimant.ageAtYearEnd)
        && !tooOld(r, claimant.ageAtYearEnd) && conditionHolds(r.condition, claimant);
}

std::bitset<RefundableCreditRules::Credits> RefundableCreditRules::claimable(
    const Claimant &claimant)
{
    // Asked on every pass: each kind's answers are worked once, and only the rows with an age
    // limit or a condition of their own ask further.
    static const std::array<std::bitset<Credits>, ReturnKinds::Count> byKind = [] {
        std::array<std::bitset<Credits>, ReturnKinds::Count> answers;
        for (std::size_t kind = 0; kind < ReturnKinds::Count; ++kind) {
            for (std::size_t i = 0; i < Credits; ++i)
                answers[kind][i] = s_rules[i].kinds[kind];
        }
        return answers;
    }();
    static const std::vector<std::size_t> asking = [] {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < Credits; ++i) {
            if (s_rules[i].minimumAge != NoAge || s_rules[i].maximumAge != NoAge
                || s_rules[i].condition != Condition::None)
                rows.push_back(i);
        }
        return rows;
    }();
    std::bitset<Credits> answers = byKind[static_cast<std::size_t>(claimant.kind)];
    for (const std::size_t i : asking) {
        if (tooYoung(s_rules[i], claimant.ageAtYearEnd) || tooOld(s_rules[i], claimant.ageAtYearEnd)
            || !conditionHolds(s_rules[i].condition, claimant))
            answers[i] = false;
    }
    return answers;
}

namespace {

// Every reason the person may not claim the credit, so that mending one does not bring up the
// next; none when the person may.
QStringList reasonsNot(
    const RefundableCreditRules::Rule &r, const RefundableCreditRules::Claimant &claimant)
{
    QStringList reasons;
    if (!r.kinds[static_cast<std::size_t>(claimant.kind)])
        reasons << QString::fromUtf8(ReturnKinds::whatItIs(claimant.kind));
    if (tooYoung(r, claimant.ageAtYearEnd) || tooOld(r, claimant.ageAtYearEnd))
        reasons << QStringLiteral("you were %1 at the end of %2")
                       .arg(claimant.ageAtYearEnd)
                       .arg(TaxYear::Current);
    if (!conditionHolds(r.condition, claimant))
        reasons << QString::fromUtf8(conditionWords(r.condition));
    return reasons;
}

CString refusal(const QString &claim,
    const RefundableCreditRules::Rule &r,
    const QStringList &reasons,
    int givesNothing)
{
    return CString::asprintf("You cannot claim the %s: it is for %s, and %s, so line %d gives "
                             "nothing.",
        claim.toUtf8().constData(),
        r.who,
        reasons.join(QStringLiteral(", and ")).toUtf8().constData(),
        givesNothing);
}

} // namespace

CString RefundableCreditRules::whyNot(Credit credit, const Claimant &claimant, int formLine)
{
    const Rule &r = rule(credit);
    const QStringList reasons = reasonsNot(r, claimant);
    if (reasons.isEmpty())
        return CString();
    return refusal(QStringLiteral("%1 (line %2)").arg(QString::fromUtf8(r.name)).arg(r.line),
        r,
        reasons,
        formLine ? formLine : r.line);
}

CString RefundableCreditRules::whyNot(Credit credit, const Claimant &claimant, const FormLine &own)
{
    const Rule &r = rule(credit);
    const QStringList reasons = reasonsNot(r, claimant);
    if (reasons.isEmpty())
        return CString();
    return refusal(QStringLiteral("%1 (line %2 of %3)")
                       .arg(QString::fromUtf8(own.claim))
                       .arg(own.line)
                       .arg(QString::fromUtf8(own.form)),
        r,
        reasons,
        own.line);
}

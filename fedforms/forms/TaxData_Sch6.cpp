#include "TaxData_Sch6.h"

#include "FederalYear.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TaxForm_Sch6_QC_tab2.h"
#include "TaxForm_Sch6_tab1.h"
#include "TaxForm_Sch6_tab2.h"
#include "TaxForm_Sch6_tab3.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

// Answers hold the index of the chosen button.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kNotAnswered = -1;
// Line 28, the basic CWB: the paper prints the refusal beside it.
constexpr int kBasicBenefitLine = 28;

} // namespace

TaxData_Sch6::TaxData_Sch6()
    : CTaxData_Form(Form::SCH6)
{
    // Keys of earlier file versions.
    addFieldOldName("fld_38100", "fld_381");
    addFieldOldName("fld_38101", "fld_382");
    addFieldOldName("fld_38102", "fld_391");
    addFieldOldName("fld_38103", "fld_392");
    addFieldOldName("fld_38104", "fld_394");
    // The rates are fractions such as 0.075: two decimals would store 0.08.
    for (CFloatField *rate : {&fld_WITB_rate1, &fld_WITB_rate2, &fld_dis_rate1, &fld_dis_rate2})
        rate->setNDecimalsToSave(4);
}

TaxData_Sch6::~TaxData_Sch6() = default;

int TaxData_Sch6::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_Sch6_tab1(1, this, owner));
    switch (getMainTaxProvince()) {
    case Province::AB:
        pages.push_back(new TaxForm_Sch6_AB_tab2(2, this, owner));
        break;
    case Province::NU:
        pages.push_back(new TaxForm_Sch6_NU_tab2(2, this, owner));
        break;
    case Province::QC:
        pages.push_back(new TaxForm_Sch6_QC_tab2(2, this, owner));
        break;
    default:
        pages.push_back(new TaxForm_Sch6_tab2(2, this, owner));
        break;
    }
    pages.push_back(new TaxForm_Sch6_tab3(3, this, owner));
    return 1;
}

void TaxData_Sch6::setACWBAmounts(double basic, double disability)
{
    acwbPaid = basic;
    if (fld_38102.value == 0)
        fld_38120 = basic;
    if (fld_38103.value == 0)
        fld_38122 = disability;
}

int TaxData_Sch6::Calculate01()
{
    if (!communalMember)
        fld_overwrite5 = 0;

    // Without a spouse there is no column 2.
    if (maritalStatus == MaritalStatus::Divorced || maritalStatus == MaritalStatus::Separated
        || maritalStatus == MaritalStatus::Single) {
        fld_38101 = kNo;
        fld_38104 = kNo;
    }
    if (spouseNonResident)
        fld_38101 = kNo;
    if (fld_38101.value == kNo) {
        for (CFloatField *column2 : {&fld_spouse_101and104,
                 &fld_384,
                 &fld_spouse_selfemp_inc,
                 &fld_386,
                 &fld_38108,
                 &fld_spouse_236,
                 &fld_389,
                 &fld_spouse_213,
                 &fld_spouse_117,
                 &fld_38110})
            *column2 = 0.0;
        fld_38104 = kNo;
    }
    if (fld_overwrite5.value)
        fld_selfemp_inc = 0.0;

    // Step 1: working income; tax-exempt income counts only when the person chooses it.
    const bool exemptIncluded = fld_38105.value == kYes;
    if (!exemptIncluded) {
        fld_385 = 0.0;
        fld_386 = 0.0;
    } else if (fld_385.value > taxExemptCapLine4) {
        fld_385 = taxExemptCapLine4;
    }
    fld_after_385 = fld_101and104.value + fld_383.value + fld_selfemp_inc.value + fld_385.value;
    fld_38108
        = fld_spouse_101and104.value + fld_384.value + fld_spouse_selfemp_inc.value + fld_386.value;
    // A spouse with no working income still files line 38108: as 1.
    fld_t1con_38108 = fld_38108.value;
    if (fld_38101.value == kYes && isZeroAmount(fld_38108.value))
        fld_t1con_38108 = 1.0;
    fld_working_inc = fld_after_385.value + fld_38108.value;

    // Adjusted family net income.
    if (!exemptIncluded) {
        fld_388 = 0.0;
        fld_389 = 0.0;
    } else if (fld_388.value > taxExemptCapLine8) {
        fld_388 = taxExemptCapLine8;
    }
    fld_after_213 = fld_388.value + fld_236.value + fld_213.value;
    fld_after_spouse_213 = fld_spouse_236.value + fld_389.value + fld_spouse_213.value;
    fld_after_117 = std::max(0.0, fld_after_213.value - fld_117.value);
    fld_38110 = std::max(0.0, fld_after_spouse_213.value - fld_spouse_117.value);
    fld_total_family_inc = fld_after_117.value + fld_38110.value;

    // Line 14: the secondary earner's working income, up to the exemption cap.
    double exemption = 0.0;
    if (fld_38101.value == kYes) {
        if (amountExceeds(fld_38108.value, fld_after_385.value))
            exemption = std::min(fld_after_385.value, fld_after_117.value);
        else
            exemption = std::min(fld_38108.value, fld_38110.value);
        exemption = std::min(exemption, CurrentFederalYear.workersBenefitSecondEarnerExemption);
    }
    fld_2nd_earner_exemp = exemption;
    fld_adjfamily_inc = std::max(0.0, fld_total_family_inc.value - exemption);

    // The household's figures: an eligible spouse, an eligible dependant, both or neither. A
    // question left unanswered counts as a "No", and validation asks it.
    const FederalYear::WorkersBenefit &set = CurrentFederalYear.workersBenefitOf(mainProvince);
    const FederalYear::WorkersBenefit::Figures &figures = set.of(
        FederalYear::WorkersBenefit::householdOf(fld_38101.value == kYes, fld_38100.value == kYes));

    // Step 2: the basic amount.
    fld_temp16 = fld_working_inc.value;
    fld_baseamt_1 = figures.workingIncomeBase;
    fld_after_baseamt_1 = std::max(0.0, fld_temp16.value - fld_baseamt_1.value);
    fld_WITB_rate1 = figures.phaseInRate;
    fld_temp20 = fld_after_baseamt_1.value * fld_WITB_rate1.value;
    fld_temp21 = figures.maximum;
    fld_baseamt_2 = figures.threshold;
    fld_baseamt_4 = figures.supplementThreshold;
    fld_temp22 = std::min(fld_temp20.value, fld_temp21.value);
    fld_adjfamily_inc_1 = fld_adjfamily_inc.value;
    fld_after_baseamt_2 = std::max(0.0, fld_adjfamily_inc_1.value - fld_baseamt_2.value);
    fld_WITB_rate2 = figures.phaseOut;
    fld_temp27 = fld_after_baseamt_2.value * fld_WITB_rate2.value;
    const bool basicClaimed = fld_38102.value == kYes && !basicClaimGivesWay();
    basicClaim.giveUp(basicIfClaimed());
    fld_basicWITB = basicClaimed ? basicIfClaimed() : 0.0;

    // Step 3: the disability supplement, on the person's own working income.
    fld_after_385_1 = fld_after_385.value;
    fld_baseamt_3 = set.supplementWorkingIncomeBase;
    fld_after_baseamt_3 = std::max(0.0, fld_after_385_1.value - fld_baseamt_3.value);
    fld_dis_rate1 = figures.supplementPhaseIn;
    fld_after_dis_rate1 = fld_after_baseamt_3.value * fld_dis_rate1.value;
    fld_temp34 = std::min(set.maxSupplement, fld_after_dis_rate1.value);
    fld_adjfamily_inc_2 = fld_adjfamily_inc.value;
    fld_after_baseamt_4 = std::max(0.0, fld_adjfamily_inc_2.value - fld_baseamt_4.value);
    fld_dis_rate2 = fld_38101.value == kYes && fld_38104.value == kYes
        ? set.supplementPhaseOutBothEligible
        : set.supplementPhaseOut;
    fld_after_dis_rate2 = fld_after_baseamt_4.value * fld_dis_rate2.value;
    const bool disabled = fld_38103.value == kYes;
    supplementIfEligible = std::max(0.0, fld_temp34.value - fld_after_dis_rate2.value);
    if (disabled) {
        fld_dis_WITB = std::max(0.0, fld_temp34.value - fld_after_dis_rate2.value);
    } else {
        fld_temp34 = 0.0;
        fld_after_dis_rate2 = 0.0;
        fld_dis_WITB = 0.0;
    }

    // Whom the T1 refuses line 45300 sees the 0 it gives on the schedule's lines too.
    if (!RefundableCreditRules::mayClaim(RefundableCreditRules::Credit::WorkersBenefit, claimant)) {
        fld_basicWITB = 0.0;
        fld_dis_WITB = 0.0;
    }
    fld_WITB = (basicClaimed ? fld_basicWITB.value : 0.0) + (disabled ? fld_dis_WITB.value : 0.0);
    const bool canClaim = canClaimTheBenefit();
    if (!canClaim)
        fld_WITB = 0.0;

    // Step 4: the advance payments received, up to the benefit, go on line 41500; the CRA
    // settles any payments beyond it outside the return. One who cannot claim the benefit (a
    // non-resident, a full-time student without an eligible dependant, one confined to a prison,
    // an officer of another country) enters 0 on line 43, and so line 41500 is 0.
    fld_Line43 = canClaim ? std::max(fld_WITB.value, fld_basicWITB.value) : 0.0;
    fld_AfterF38121 = fld_38120.value + fld_38121.value;
    if (!disabled)
        fld_38122 = 0.0;
    fld_AfterF38122 = fld_38122.value + fld_AfterF38121.value;
    fld_41500 = std::min(fld_Line43.value, fld_AfterF38122.value);
    return 0;
}

bool TaxData_Sch6::holdsPersonsEntries() const
{
    // The spouse question is the program's: a new form takes it from the marital status and the
    // calculation answers No without a spouse.
    for (const CIntField *answer : {&fld_38100,
             &fld_38102,
             &fld_38103,
             &fld_38105,
             &fld_student_13weeks,
             &fld_inprison,
             &fld_officer}) {
        if (answer->value != kNotAnswered)
            return true;
    }
    if (fld_38104.value == kYes || fld_overwrite5.IsChecked()
        || fld_bEverMarriedAfterJune30.IsChecked())
        return true;
    for (const CFloatField *amount : {&fld_383,
             &fld_384,
             &fld_385,
             &fld_386,
             &fld_388,
             &fld_389,
             &fld_38120,
             &fld_38121,
             &fld_38122}) {
        if (isNonZeroAmount(amount->value))
            return true;
    }
    return false;
}

namespace {

const OnceAFamilyClaim::Words basicClaimWords {"basic CWB",
    "Schedule 6",
    "Answer \"No\" to \"Are you claiming the basic CWB?\" (line 38102).",
    "They answer \"No\" to \"Are you claiming the basic CWB?\" (line 38102) on their "
    "Schedule 6."};

} // namespace

void TaxData_Sch6::familyClaims(OnceAFamilyClaim::Entries &claims)
{
    claims.push_back({OnceAFamilyClaim::Credit::BasicWorkersBenefit,
        &basicClaimWords,
        &basicClaim,
        [this] { return fld_38102.value == kYes; },
        [this] {
            return fld_38101.value != kNo;
        }});
}

bool TaxData_Sch6::basicClaimGivesWay() const
{
    return fld_38102.value == kYes && basicClaim.leftToSpouse();
}

bool TaxData_Sch6::basicClaimGivenUp() const
{
    return basicClaim.givesWay(fld_38102.value == kYes);
}

double TaxData_Sch6::basicIfClaimed() const
{
    return std::max(0.0, fld_temp22.value - fld_temp27.value);
}

bool TaxData_Sch6::hasNoSpouse() const
{
    return maritalStatus == MaritalStatus::Divorced || maritalStatus == MaritalStatus::Separated
        || maritalStatus == MaritalStatus::Single
        || (maritalStatus == MaritalStatus::Widowed && !fld_bEverMarriedAfterJune30.value);
}

bool TaxData_Sch6::hasEligibleSpouseOrDependant() const
{
    return fld_38100.value == kYes || fld_38101.value == kYes;
}

bool TaxData_Sch6::canClaimTheBenefit() const
{
    const bool studentWithoutDependant
        = fld_student_13weeks.value == kYes && fld_38100.value == kNo;
    return RefundableCreditRules::mayClaim(RefundableCreditRules::Credit::WorkersBenefit, claimant)
        && !studentWithoutDependant && !under19LivingAlone() && fld_inprison.value != kYes
        && fld_officer.value != kYes;
}

bool TaxData_Sch6::under19LivingAlone() const
{
    return !oldEnough && fld_38100.value != kYes && fld_38101.value != kYes;
}

CString TaxData_Sch6::benefitRefused() const
{
    // A "No" to the claim leaves nothing to say.
    if (fld_38102.value == kNo)
        return CString();
    // Without Step 3 the schedule's paper names no line 45300, and the T1 prints none that is
    // nil: the sentence names the schedule's own line.
    return RefundableCreditRules::whyNot(RefundableCreditRules::Credit::WorkersBenefit,
        claimant,
        {"basic Canada workers benefit", kBasicBenefitLine, "Schedule 6"});
}

QStringList TaxData_Sch6::printedNotes() const
{
    QStringList notes = CTaxData_Form::printedNotes();
    // The answer stays the person's; the note says when the spouse's claim took it.
    if (basicClaimGivenUp())
        notes << QStringLiteral("lblClaimLeftToSpouse");
    return notes;
}

bool TaxData_Sch6::isInNetfile() const
{
    return fld_38102.value == kYes || fld_38103.value == kYes || isPositiveAmount(fld_41500.value);
}

void TaxData_Sch6::Warning(std::list<CString> &messages)
{
    // A refusal is a note, not an error: line 28 already gives 0, and the calculation may have
    // added the schedule itself (advance payments), so there is nothing for the person to mend.
    if (!RefundableCreditRules::mayClaim(RefundableCreditRules::Credit::WorkersBenefit, claimant)) {
        const CString refused = benefitRefused();
        if (!refused.IsEmpty())
            messages.push_back(refused);
    }
}

int TaxData_Sch6::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    // Its questions would decide nothing for a person refused the benefit; the note says why.
    if (!RefundableCreditRules::mayClaim(RefundableCreditRules::Credit::WorkersBenefit, claimant))
        return 0;
    const auto unanswered = [](const CIntField &answer) {
        return answer.value == kNotAnswered;
    };
    // Each question the schedule leaves unanswered, in its own words, with what it decides.
    const auto ask = [this, &messages, &unanswered](const CIntField &answer, const char *question) {
        if (!unanswered(answer))
            return;
        QString text = QStringLiteral("Answer the question \"%1\" (line %2) on page 1 of "
                                      "Schedule 6.")
                           .arg(QLatin1String(question))
                           .arg(answer.GetCode());
        const QString decides = whatTheAnswerDecides(answer);
        if (!decides.isEmpty())
            text += QLatin1Char(' ') + decides;
        messages.push_back(CString(text));
    };
    const bool spouseAnswerYes = fld_38101.value == kYes || fld_38104.value == kYes;
    ask(fld_38100, "Do you have an eligible dependant?");
    ask(fld_38101, "Do you have an eligible spouse?");
    if (maritalStatus != MaritalStatus::Widowed && hasNoSpouse() && spouseAnswerYes)
        messages.push_back("Field 38101 and 38104 cannot be answered with 'Yes' because the tax "
                           "payer doesn't have a spouse.");
    if (maritalStatus == MaritalStatus::Widowed && !fld_bEverMarriedAfterJune30.value
        && spouseAnswerYes)
        messages.push_back("To claim spousal credit at field 38101, tax payer needs to confirm "
                           "being married or living common-law at any time from July 1st to "
                           "December 31st in the tax year.");
    if (isInNetfile()) {
        // Each named as the page captions its answers.
        QStringList open;
        if (unanswered(fld_student_13weeks))
            open << QStringLiteral("\"Full-time student\"");
        if (unanswered(fld_inprison))
            open << QStringLiteral("\"Confined to a prison\"");
        if (unanswered(fld_officer))
            open << QStringLiteral("\"Officer of another country\"");
        if (!open.isEmpty()) {
            const QString last = open.takeLast();
            const QString named = open.isEmpty()
                ? QStringLiteral("question ") + last
                : QStringLiteral("questions %1 and %2").arg(open.join(QStringLiteral(", ")), last);
            messages.push_back(CString(
                QStringLiteral("Answer the %1 at the end of Step 1 on page 1 of Schedule 6.")
                    .arg(named)));
        }
        // The schedule stays for its Step 4, which accounts for any RC210 advance payments.
        const bool claiming = fld_38102.value == kYes;
        const auto cannotClaim = [&messages, claiming](const char *because) {
            if (claiming)
                messages.push_back(CString("You cannot claim the CWB because you ") + because
                    + ": answer \"No\" to \"Are you claiming the basic CWB?\" (line 38102).");
        };
        if (fld_student_13weeks.value == kYes && fld_38100.value == kNo)
            cannotClaim("were a full-time student for more than 13 weeks without an eligible "
                        "dependant");
        if (fld_inprison.value == kYes)
            cannotClaim("were confined to a prison or similar institution for 90 days or more");
        if (fld_officer.value == kYes)
            cannotClaim("were an officer or servant of another country, or a member of such a "
                        "person's family or staff");
    }
    basicClaim.tell(messages, basicClaimWords, fld_38102.value == kYes, basicIfClaimed());
    ask(fld_38102, "Are you claiming the basic CWB?");
    ask(fld_38103, "Are you eligible for the disability tax credit?");
    ask(fld_38104,
        "Is your eligible spouse eligible for the disability tax credit for themselves?");
    return int(messages.size() - before);
}

QString TaxData_Sch6::whatTheAnswerDecides(const CIntField &answer) const
{
    if (&answer == &fld_38100 || &answer == &fld_38101) {
        if (!hasEligibleSpouseOrDependant())
            return QStringLiteral("Until it is answered, the Canada workers benefit is worked "
                                  "out with the figures of a person without an eligible spouse "
                                  "or eligible dependant.");
        // The other answer is Yes: only a set that tells a single parent or a couple with a
        // dependant apart (Quebec's) waits on this one.
        using Cwb = FederalYear::WorkersBenefit;
        const bool spouse = fld_38101.value == kYes;
        const bool dependant = fld_38100.value == kYes;
        const bool asksSpouse = &answer == &fld_38101;
        const Cwb &set = CurrentFederalYear.workersBenefitOf(mainProvince);
        if (!set.alike(Cwb::householdOf(spouse, dependant),
                Cwb::householdOf(spouse || asksSpouse, dependant || !asksSpouse)))
            return asksSpouse
                ? QStringLiteral("Until it is answered, the Canada workers benefit is worked out "
                                 "with the figures of a person without an eligible spouse.")
                : QStringLiteral("Until it is answered, the Canada workers benefit is worked out "
                                 "with the figures of a person without an eligible dependant.");
        return QString();
    }
    if (!canClaimTheBenefit())
        return QString();
    const double basic = basicIfClaimed();
    if (&answer == &fld_38102 && basicClaim.leftToSpouse())
        return QStringLiteral("Your spouse or common-law partner claims the basic CWB on their "
                              "return, and only one of you can claim it: answer No.");
    if (&answer == &fld_38102 && basicClaim.spouseClaims() && isPositiveAmount(basic))
        return QStringLiteral("Answered Yes, it gives a basic Canada workers benefit of %1 on "
                              "line 45300, and your spouse's or common-law partner's claim then "
                              "gives nothing: only one of you claims it.")
            .arg(formatMoney(basic, 2, MoneyGrouping::Thousands));
    // A person without a spouse has no one to share the claim with.
    if (&answer == &fld_38102 && isPositiveAmount(basic))
        return QStringLiteral("Answered Yes, it gives a basic Canada workers benefit of %1 on "
                              "line 45300%2.")
            .arg(formatMoney(basic, 2, MoneyGrouping::Thousands),
                hasNoSpouse() ? QString()
                              : QStringLiteral(" (with an eligible spouse, only one of you "
                                               "claims it)"));
    if (&answer == &fld_38103 && disabilityAmountClaimed && isPositiveAmount(supplementIfEligible))
        return QStringLiteral("Answered Yes, it adds a disability supplement of %1 to the Canada "
                              "workers benefit.")
            .arg(formatMoney(supplementIfEligible, 2, MoneyGrouping::Thousands));
    return QString();
}

void TaxData_Sch6::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    if (!isInNetfile())
        return;
    const auto yesNo = [&param](int code, const CIntField &answer) {
        NETFILE_NUMERIC_VALUE_Func(code, answer.value == kYes ? 1 : 2, param);
    };
    yesNo(38100, fld_38100);
    yesNo(38101, fld_38101);
    // A claim that gives way to the spouse's is no claim on this return.
    NETFILE_NUMERIC_VALUE_Func(
        38102, fld_38102.value == kYes && !basicClaimGivesWay() ? 1 : 2, param);
    yesNo(38103, fld_38103);
    const bool spouse = fld_38101.value == kYes;
    if (spouse)
        yesNo(38104, fld_38104);
    // "No Answer" leaves the line out.
    if (fld_38105.value == kYes || fld_38105.value == kNo)
        yesNo(38105, fld_38105);
    NETFILE_DOLLAR_FIELD_Func(38106, fld_384, param);
    NETFILE_DOLLAR_FIELD_Func(38107, fld_386, param);
    if (spouse)
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(38108, fld_38108, param);
    NETFILE_DOLLAR_FIELD_Func(38109, fld_389, param);
    if (spouse)
        NETFILE_DOLLAR_FIELD_Func(38110, fld_38110, param);
    NETFILE_DOLLARCENT_VALUE_Func(38120, fld_38120.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(38121, fld_38121.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(38122, fld_38122.value, param);
}

#include "CrossFormChecks.h"

#include "CMultiProvsTaxMgr.h"
#include "CSlipData_T4.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T2222.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "FederalYear.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MathUtils.h"
#include "RentalStatements.h"
#include "ReturnKind.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T5004.h"
#include "TaxData_T691New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T936New.h"
#include "TaxYear.h"
#include "Validators.h"
#include "WholeCount.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool isEmptySin(const CString &sin)
{
    CString trimmed = sin;
    trimmed.Replace(" ", "");
    return trimmed.IsEmpty() || trimmed.CompareNoCase("000000000") == 0;
}

} // namespace

CrossFormChecks::CrossFormChecks(IndividualTaxData &person,
    TaxData_T1New &taxReturn,
    const STRUCT_SLIPDATA_CALCULATION &slips,
    _STRUCT_FORM_VALIDATE_INFO &record)
    : p(person)
    , t1(taxReturn)
    , s(slips)
    , r(record)
{ }

void CrossFormChecks::run()
{
    slipChecks();
    beneficiaryAndPensionPlanChecks();
    dependantAndSpouseChecks();
    spouseIncomeChecks();
    schedule13Checks();
    ageAndImmigrationChecks();
    provincialChecks();
    capitalAndInvestmentChecks();
    t90AndSchedule6Checks();
    schedule7Checks();
    cpt20AndOtherFormChecks();
    bankruptcyChecks();
    pensionSplitAndSplitIncomeChecks();
    minimumTaxChecks();
    sharedAmountAndExpenseChecks();
    perFormChecks();
    // A file of another year is read all the same and calculated with this year's rules.
    if (p.getTaxYear() != TaxYear::Current)
        r.insertMsg(
            QString::asprintf("The return file is for the tax year %d: it is calculated with "
                              "the %d rules. Please check it before filing.",
                p.getTaxYear(),
                TaxYear::Current)
                .toUtf8()
                .constData());
}

template <class T>
T *CrossFormChecks::form(ENUMTYPE_FORM id)
{
    return recordCast<T>(p.GetFormData(id, false));
}

int CrossFormChecks::lifeEvents(CTaxData_Schedule_3 &s3)
{
    CString events;
    return s3.getF17906LifeEvents(events);
}

int CrossFormChecks::t2091Count()
{
    return p.GetCountOfForm(Form::T2091) + p.GetCountOfForm(Form::T1255);
}

bool CrossFormChecks::schedule3Empty(CTaxData_Schedule_3 *s3)
{
    return !s3
        || (isZeroAmount(s3->fld_109.value) && isZeroAmount(s3->fld_13199.value)
            && isZeroAmount(s3->fld_13200.value) && isZeroAmount(s3->fld_13599.value)
            && isZeroAmount(s3->fld_15199.value) && isZeroAmount(s3->fld_15300.value)
            && isZeroAmount(s3->fld_158_netgain.value) && isZeroAmount(s3->fld_159_netgain.value));
}

void CrossFormChecks::slipChecks()
{
    bool t3Told = false;
    bool t5Told = false;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
        if (entry->type == Slip::T3 && !t3Told) {
            auto *t3 = dynamic_cast<TaxData_Slip_T3 *>(entry->data);
            if (t3 && isZeroAmount(t3->box_percent.value)) {
                r.insertMsg("There is a T3 slip which has sharing percentage set to 0. Please "
                            "correct the sharing percentage or remove the T3 slip.");
                t3Told = true;
            }
        }
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
        if (entry->type == Slip::T5 && !t5Told) {
            auto *t5 = dynamic_cast<TaxData_Slip_T5 *>(entry->data);
            if (t5 && isZeroAmount(t5->box_percent.value)) {
                r.insertMsg("There is a T5 slip which has sharing percentage set to 0. Please "
                            "correct the sharing percentage or remove the T5 slip.");
                t5Told = true;
            }
        }
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
        if (entry->type != Slip::T5013)
            continue;
        auto *t5013 = dynamic_cast<TaxData_Slip_T5013 *>(entry->data);
        if (t5013 && t5013->box_partnershipID.value.GetLength() <= 8
            && t5013->box_taxshelterID.value.GetLength() <= 5)
            r.insertMsg("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
    }
}

void CrossFormChecks::beneficiaryAndPensionPlanChecks()
{
    if (t1.fld_ws_bTaxBnfry.IsChecked() && (p.GetCountOfSlip(Slip::T3) == 0 || !t1.m_bDeceased))
        r.insertMsg("Tax beneficiary for deceased person requires a T3 slip in the return.");
    if (t1.fld_ws_bTaxBnfry.IsChecked() && amountExceeds(1.5, t1.fld_ws_52080.value))
        r.insertMsg("Tax beneficiary amount (Field 52080) must be more than $1.");

    const int kind = t1.m_nPensionPlanKind;
    if ((kind == 0 || kind == 2) && p.HasForm(Form::SCH8_14))
        r.insertMsg("Schedule 8 is not needed, please remove it.");
    if ((kind == 0 || kind == 1) && p.HasForm(Form::RC381))
        r.insertMsg("Please remove form RC381, it's not needed.");
    if (kind == 2 && !p.HasForm(Form::RC381))
        r.insertMsg("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
    if (kind == 1 && !p.HasForm(Form::SCH8_14))
        r.insertMsg("Please add schedule 8 into tax return to calculate CPP contribution.");
}

void CrossFormChecks::dependantAndSpouseChecks()
{
    double spouseAmount = 0.0;
    if (p.getFedAmountClaimed(303, spouseAmount) && isNonZeroAmount(spouseAmount)
        && !t1.CanClaimSpouse())
        r.insertMsg("Spouse amount can be claimed if the marital status changed during the "
                    "tax year. Marital status change is claimed on page 1 of form T1.");

    if (auto *sch5 = form<TaxData_Sch5>(Form::SCH5)) {
        if (sch5->fld_idxDep.value > 0 && !sch5->fld_ws_ReconcileOrLivingApart.IsChecked()
            && t1.HasSpouse() && !t1.fld_m_bMarritalChange.IsChecked())
            r.insertMsg(
                "Tax payer's was married or living with common-law partner, to claim "
                "eligible dependant amount on line 30400 on Schedule 5, either (1)Tax payer's "
                "marital status changed during the tax year. Claim marital status change on "
                "page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5.");
        CString sin = sch5->fld_eqspouse_sin.value;
        sin.Trim();
        if (!sin.IsEmpty() && sin.Compare("000000000") != 0
            && (sin.CompareNoCase(t1.fld_SinNum.value) == 0
                || sin.CompareNoCase(t1.fld_SinNumOfSpouse.value) == 0))
            r.insertMsg("S.I.N. entered in field 55295 of schedule 5 cannot be identical to "
                        "tax payer's or the spouse's S.I.N.");
    }

    const int children
        = p.getDepInfo() ? p.getDepInfo()->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    if (children < wholeCount(t1.fld_30499.value))
        r.insertMsg("According to dependant information, you entered more children for field "
                    "30500.");

    double t1032Amount = 0.0;
    auto *t1032 = form<TaxData_T1032_New>(Form::T1032);
    if (t1032 && t1032->fld_IsPensioner.value <= 0)
        t1032Amount = t1032->fld_Line30_J.value;
    const double pensionBase = t1.fld_115.value + t1.fld_PensionSplitInc.value + t1.fld_129.value
        - t1032Amount - t1.m_dTreatyExemptIncome - t1.fld_ws_129.fld_ws_5508.value
        - t1.fld_ws_129.fld_ws_5511.value;
    if (amountExceeds(t1.fld_314.value, pensionBase))
        r.insertMsg("Field 31400 of T1 is too much according to other entries in tax return.");

    if (auto *sch2 = form<TaxData_Sch2>(Form::SCH2)) {
        if (!t1.canClaimSch2())
            r.insertMsg("Please remove Schedule 2 because tax payer is not married or living "
                        "with common-law partner or widowed in tax year. You may need to "
                        "claim a marital status change on page 1 of T1.");
        if (amountExceeds(sch2->fld_35300.value, CurrentFederalYear.transferredCaregiverCheckLimit))
            r.insertMsg("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
    }

    if (auto *sch8 = form<TaxData_Sch8_14>(Form::SCH8_14)) {
        if ((isPositiveAmount(sch8->fld_372.value) || isPositiveAmount(sch8->fld_374.value))
            && isZeroAmount(t1.fld_ws_5540.value))
            r.insertMsg("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP "
                        "retirement benefit reported in T4A(P) slip.");
    }
}

void CrossFormChecks::spouseIncomeChecks()
{
    // A coupled return takes it from the spouse's own return.
    if (p.isCoupledReturn() || !t1.HasSpouse()
        || isNonZeroAmount(t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value))
        return;
    const auto money = [](double amount) {
        return formatMoney(amount, 2, MoneyGrouping::Thousands);
    };
    std::vector<QString> waiting;
    if (isPositiveAmount(t1.fld_303.value))
        waiting.push_back(
            QStringLiteral("the spouse amount on line 30300 (%1)").arg(money(t1.fld_303.value)));
    if (auto *sch2 = form<TaxData_Sch2>(Form::SCH2);
        sch2 && isPositiveAmount(sch2->fld_35200.value))
        waiting.push_back(QStringLiteral("the spouse's age amount on Schedule 2 (%1)")
                              .arg(money(sch2->fld_35200.value)));
    p.getMultiProvsTaxMgr().nameAmountsAwaitingSpouseIncome(waiting);
    if (auto *sch6 = form<TaxData_Sch6>(Form::SCH6);
        sch6 && sch6->hasEligibleSpouseOrDependant() && isPositiveAmount(sch6->fld_WITB.value))
        waiting.push_back(QStringLiteral("the Canada workers benefit on line 45300 (%1)")
                              .arg(money(sch6->fld_WITB.value)));
    QString text = QStringLiteral(
        "Your spouse's net income (line 23600 of their return) is not entered: type it in the "
        "\"Spouse's net/taxable income\" box on page 1 of the T1.");
    if (!waiting.empty())
        text += QStringLiteral(" Until it is, the return claims as if your spouse had no income: ")
            + QStringList(waiting.begin(), waiting.end()).join(QStringLiteral(", "))
            + QLatin1Char('.');
    r.insertMsg(text.toUtf8().constData());
}

void CrossFormChecks::schedule13Checks()
{
    auto *sch13 = form<TaxData_Sch13>(Form::SCH13);
    if (isPositiveAmount(t1.fld_317.value)
        && (!sch13 || (isZeroAmount(sch13->fld_5493.value) && isZeroAmount(sch13->fld_5494.value)))
        && !t1.HasSelfEmploymentIncome())
        r.insertMsg("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or "
                    "a self-employment income.");
    if (sch13) {
        if (amountExceeds(sch13->fld_5493.value, t1.fld_101.value))
            r.insertMsg("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
        auto *t90 = form<TaxData_T90>(Form::T90);
        if (isNonZeroAmount(sch13->fld_5494.value)
            && (!t90 || amountExceeds(sch13->fld_5494.value, t90->fld_10000.value)))
            r.insertMsg("Field 54494 of Schedule 13 cannot be greater than field 10000 of form "
                        "T90.");
        if (isNonZeroAmount(sch13->fld_ws_53550.value)
            && (!p.HasForm(Form::T2204) || amountExceeds(1.0, s.T4_box24)
                || !t1.HasSelfEmploymentIncome2(0)))
            r.insertMsg("Field 53550 in Schedule 13 requires at least one self-employment form "
                        "and a T4 tax slip showing EI insurable earning.");
    }
    if (isNonZeroAmount(s.T4_box55_eiExempt) && (!sch13 || isZeroAmount(sch13->fld_5493.value)))
        r.insertMsg("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of "
                    "Schedule 13.");
    // The transfer to Quebec is limited to 45 % of the tax withheld by payers outside Quebec:
    // the T4 slips of employment in another province.
    if (p.getProvince() == Province::QC) {
        double withheldOutsideQuebec = 0.0;
        for (const STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
            const auto *t4
                = entry->type == Slip::T4 ? recordCast<const CSlipData_T4>(entry->data) : nullptr;
            if (t4 && t4->box_prov.value != Province::QC)
                withheldOutsideQuebec += t4->box_22.value;
        }
        if (amountExceeds(t1.fld_438.value, withheldOutsideQuebec * 0.45))
            r.insertMsg("Line 43800 of T1 cannot exceed 45 percent of the income tax deducted on "
                        "T4 slips of employment outside Quebec.");
    }
}

void CrossFormChecks::ageAndImmigrationChecks()
{
    // Who may claim the training credit and the renovation credit at all is Schedule 11's and
    // the T1's message; the renovation credit's ages stay here.
    const int age = t1.GetAge();
    if (isNonZeroAmount(t1.fld_45355.value) && age < 18 && !t1.HasSpouse())
        r.insertMsg("Schedule 12 cannot be claimed if tax payer's age is younger than 18 and "
                    "doesn't have a spouse.");
    if (isNonZeroAmount(t1.fld_45355.value) && age < 18 && t1.HasSpouse()
        && t1.GetSpouseAge() <= 17)
        r.insertMsg("Schedule 12 cannot be claimed if tax payer and spouse are both younger "
                    "than 18.");

    if (auto *t778 = form<TaxData_T778New>(Form::T778)) {
        const double spouse236 = t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        if (t1.HasSpouse() && !t778->fld_bOnlySupportPerson.IsChecked()
            && ((t778->fld_bIsHigherIncome.IsChecked()
                    && amountExceeds(spouse236, t1.fld_236.value))
                || (!t778->fld_bIsHigherIncome.IsChecked()
                    && amountExceeds(t1.fld_236.value, spouse236))))
            r.insertMsg("The chekbox selection for who has higher net income in form T778 is "
                        "wrongfully selected.");
    }
}

void CrossFormChecks::provincialChecks()
{
    p.getMultiProvsTaxMgr().Validate(r.messages,
        &t1,
        form<TaxData_Sch2>(Form::SCH2),
        form<TaxData_Sch5>(Form::SCH5),
        form<TaxData_Sch9>(Form::SCH9),
        form<TaxData_Sch11>(Form::SCH11),
        form<TaxData_T691New>(Form::T691),
        p.splitIncomeForm());
}

void CrossFormChecks::capitalAndInvestmentChecks()
{
    auto *s3 = form<CTaxData_Schedule_3>(Form::SCH3);
    if (p.HasForm(Form::T1170) && !s3)
        r.insertMsg("Please add form federal Schedule 3 to your tax return when you have form "
                    "T1170 in tax return already.");
    if (auto *sch9 = form<TaxData_Sch9>(Form::SCH9)) {
        if (isNonZeroAmount(sch9->fld_337.value) && schedule3Empty(s3))
            r.insertMsg("You entered an amount in line 33700 of Schedule 9, please enter the "
                        "related entry in schedule 3.");
        if (isNonZeroAmount(sch9->fld_339.value) && schedule3Empty(s3))
            r.insertMsg("You entered an amount in line 33900 of Schedule 9, please enter the "
                        "related fields in schedule 3.");
    }

    const double selfIncome = t1.fld_122.value + t1.fld_135.value + t1.fld_137.value
        + t1.fld_139.value + t1.fld_141.value + t1.fld_143.value;
    // A non-resident owes no contributions on self-employed earnings.
    const bool residentInCanada = p._isResidentInCanada();
    const bool cppOwed = residentInCanada && !t1.IsBankrupt() && isNonZeroAmount(selfIncome)
        && t1.m_nCPPMonths > 0;
    if (cppOwed && t1.m_nPensionPlanKind == 1 && !p.HasForm(Form::SCH8_14))
        r.insertMsg("Schedule 8 should be included in the tax return if field 122, 135, 137, "
                    "139, 141 or 143 of T1 is claimed.");
    if (cppOwed && t1.m_nPensionPlanKind == 2 && !p.HasForm(Form::RC381))
        r.insertMsg("Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or "
                    "14300 of T1 is claimed.");

    if (auto *t1212 = form<TaxData_T1212New>(Form::T1212)) {
        if (amountExceeds(t1212->fld_6521.value / 2.0, t1.fld_249.value))
            r.insertMsg("50 percent of Line 4 in form T1212 can be claimed on Line 249 in "
                        "section Taxable income of form T1.");
        if (isNonZeroAmount(t1212->fld_6521.value)
            && (!s3 || (isZeroAmount(s3->fld_13200.value) && isZeroAmount(s3->fld_13199.value))))
            r.insertMsg("Field 65210 in form T1212 requires an entry at field 13200 of "
                        "Schedule 3.");
    }

    auto *t936 = form<TaxData_T936New>(Form::T936);
    if (t936) {
        if (isNonZeroAmount(t936->fld_68080.value) && isZeroAmount(t1.fld_141.value)
            && isZeroAmount(t1.fld_143.value) && isZeroAmount(t1.fld_232.value))
            r.insertMsg(s_msg68080);
        if (isNonZeroAmount(t936->fld_68100.value) && no68100Line())
            r.insertMsg(s_msg68100);
        if (isNonZeroAmount(t936->fld_68110.value) && isZeroAmount(t1.fld_130.value))
            r.insertMsg(s_msg68110);
        if (isNonZeroAmount(t936->fld_68150.value) && (!s3 || isZeroAmount(s3->fld_17600.value)))
            r.insertMsg(s_msg68150);
        if (amountExceeds(t1.m_dCode68080Amount, t936->fld_68080.value))
            r.insertMsg("The supporting field 68080 is claimed for field 23200 of T1, or in "
                        "form T5013, T1163, and T2042. Please also enter the full amount of "
                        "field 68080 in form T936.");
        if (amountExceeds(t1.m_dCode68100Amount, t936->fld_68100.value))
            r.insertMsg("The supporting field 68100 is claimed for line 13000, 25100 of form "
                        "T1, or for box 26 of T3 tax slip, or box 24, 28 of T4A tax slip, or in "
                        "form T5013, T1163, and T2042. Please also enter the full amount of "
                        "field 68100 in form T936.");
        if (amountExceeds(t1.m_dCode68110Amount, t936->fld_68110.value))
            r.insertMsg("The supporting field 68110 is claimed for line 13000 of form T1, or "
                        "for box 28 of T4A slip. Please also enter the full amount of field "
                        "68110 in form T936.");
        if (isPositiveAmount(t936->fld_68140.value) && !s3)
            r.insertMsg("Field 68140 of form T936 needs an amount in field 17600 of Schedule "
                        "3.");
        if (isPositiveAmount(t936->fld_68150.value)
            && amountExceeds(t1.m_dCode68150Amount, t936->fld_68150.value))
            r.insertMsg("The supporting field 68150 is claimed for box 21 of T3 tax slip. "
                        "Please also enter the full amount of field 68150 in form T936.");
    } else if (isNonZeroAmount(t1.m_dCode68100Amount) || isNonZeroAmount(t1.m_dCode68110Amount)) {
        r.insertMsg("Please include form T936 in the tax return since supporting field "
                    "68100/68110 is claimed for line 13000 of T1.");
    }

    if (s3) {
        if (isPositiveAmount(s3->fld_17600.value)
            && (!t936 || amountExceeds(s3->fld_17600.value, t936->fld_68140.value)))
            r.insertMsg("Field 17600 of Schedule 3 requires a greater amount in field 68140 of "
                        "Form T936.");
        const int answer = s3->fld_179.value;
        if (answer == 2 && t2091Count() <= 1)
            r.insertMsg("There should be two or more form T2091 in tax return according to "
                        "Field 17900 of Schedule 3.");
        if (unsigned(answer) >= 3 && t2091Count() >= 1)
            r.insertMsg(s_msgT2091);
        if ((answer == 0 || answer == 1) && t2091Count() != 1)
            r.insertMsg("There should be only one form T2091 in tax return according to Field "
                        "17900 of Schedule 3.");
        if (s3->fld_17905.value == 0 && lifeEvents(*s3) == 0 && !p.HasForm(Form::T2125))
            r.insertMsg("Answer to field 17905 of Schedule 3 requires a form T2125 to report "
                        "property-flipping activities.");
    } else if (t2091Count() >= 1) {
        r.insertMsg(s_msgT2091);
    }

    // The second pass takes the supporting totals when the T936 holds no amount.
    const double a68080 = t936 && isNonZeroAmount(t936->fld_68080.value) ? t936->fld_68080.value
                                                                         : t1.m_dCode68080Amount;
    const double a68100 = t936 && isNonZeroAmount(t936->fld_68100.value) ? t936->fld_68100.value
                                                                         : t1.m_dCode68100Amount;
    const double a68110 = t936 && isNonZeroAmount(t936->fld_68110.value) ? t936->fld_68110.value
                                                                         : t1.m_dCode68110Amount;
    if (isNonZeroAmount(a68080) && isZeroAmount(t1.fld_141.value) && isZeroAmount(t1.fld_143.value)
        && isZeroAmount(t1.fld_232.value))
        r.insertMsg(s_msg68080);
    if (isNonZeroAmount(a68100) && no68100Line())
        r.insertMsg(s_msg68100);
    if (isNonZeroAmount(a68110) && isZeroAmount(t1.fld_130.value))
        r.insertMsg(s_msg68110);
    if (isNonZeroAmount(t1.m_dCode68150Amount) && (!s3 || isZeroAmount(s3->fld_17600.value)))
        r.insertMsg(s_msg68150);
}

bool CrossFormChecks::no68100Line() const
{
    return isZeroAmount(t1.fld_114.value) && isZeroAmount(t1.fld_115.value)
        && isZeroAmount(t1.fld_130.value) && isZeroAmount(t1.fld_141.value)
        && isZeroAmount(t1.fld_143.value) && isZeroAmount(t1.fld_251.value);
}

void CrossFormChecks::t90AndSchedule6Checks()
{
    auto *t90 = form<TaxData_T90>(Form::T90);
    // Before a calculation the working total is empty; the slips still say what is exempt.
    const double exempt = isNonZeroAmount(t1.m_dExemptIndianIncome) ? t1.m_dExemptIndianIncome
                                                                    : s.T4_box71 + s.T4_box88;
    if ((t1.fld_bIndianAct.IsChecked() || isPositiveAmount(exempt)) && !t90)
        r.messages.push_back(CString::asprintf(
            "Please add form [%s] into return to %s.", "T90", "report tax-exempted income"));

    auto *sch6 = form<TaxData_Sch6>(Form::SCH6);
    if (!sch6)
        return;
    if (sch6->under19LivingAlone())
        r.insertMsg("Schedule 6 can not be claimed because you were under age 19 in the tax "
                    "year.");
    auto *sch11 = form<TaxData_Sch11>(Form::SCH11);
    if (sch6->fld_38100.value > 0 && sch11 && amountExceeds(sch11->fld_ColC_Month.value, 3))
        r.insertMsg("Remove Schedule 6 because Schedule 11 indicates that tax payer attended "
                    "school full time for more than 3 months.");
    if (sch6->fld_38105.value == 0 && isZeroAmount(t1.fld_10105.value)
        && isZeroAmount(sch6->fld_386.value) && isZeroAmount(sch6->fld_389.value)
        && (!t90 || (isZeroAmount(t90->fld_10000.value) && isZeroAmount(t90->fld_10026.value))))
        r.insertMsg("Field 38105 in schedule 6 requires at least an amount in field "
                    "10105/10000/10026/38107/38109.");
    if (unsigned(sch6->fld_38105.value) >= 2
        && (isNonZeroAmount(t1.fld_10105.value) || t1.fld_bIndianAct.IsChecked()
            || isNonZeroAmount(sch6->fld_386.value) || isNonZeroAmount(sch6->fld_389.value)))
        r.insertMsg("Please answer, in field 38105 of Schedule 6, whether you want to include "
                    "tax-exempt income into calculation.");
    if (t1.IsDeceased() && t1.fld_DOD.value.isValid()
        && t1.fld_DOD.value < QDate(TaxYear::Current, 7, 1))
        r.insertMsg("The Canada workers benefit cannot be claimed because the tax payer died "
                    "before July 1st in the tax year. Remove form Schedule 6.");
}

void CrossFormChecks::schedule7Checks()
{
    auto *sch7 = form<TaxData_Sch7>(Form::SCH7);
    if (sch7) {
        if (isPositiveAmount(sch7->fld_240.value)
            && amountExceeds(sch7->fld_240.value,
                std::max(0.0, t1.fld_130.value) + t1.fld_115.value + t1.fld_129.value))
            r.insertMsg("Field 24640 in Schedule 7 cannot be greater than the total of fields "
                        "11500, 12900 and 13000 of T1.");
        if (t1.GetAge() > 71
            && (isPositiveAmount(sch7->fld_2.value) || isPositiveAmount(sch7->fld_3.value)))
            r.insertMsg("Tax payer who aged over 71 in the tax year can NOT have a RRSP "
                        "contribution.");
        const bool spouseContrib = isPositiveAmount(sch7->fld_spouse_2.value)
            || isPositiveAmount(sch7->fld_spouse_3.value);
        if (!t1.HasSpouse() && spouseContrib)
            r.insertMsg("You entered spouse RRSP amount, however, your marital status is not "
                        "married or common-law.");
        if (t1.GetSpouseAge() > 71 && spouseContrib)
            r.insertMsg("Tax payer who aged over 71 in the tax year can NOT have a RRSP "
                        "contribution.");
    }
    const double hbp = t1.fld_ws_129.fld_ws_5508.value + (sch7 ? sch7->fld_246.value : 0.0);
    if (isPositiveAmount(t1.fld_RRSP_HBPRepay_LYA.value)
        && amountExceeds(t1.fld_RRSP_HBPRepay_LYA.value, hbp))
        r.insertMsg("RRSP HBP repayment doesn't meet the minimum requirement according to last "
                    "year assessment.");
    const double llp = t1.fld_ws_129.fld_ws_5511.value + (sch7 ? sch7->fld_262.value : 0.0);
    if (isPositiveAmount(t1.fld_RRSP_LLPRepay_LYA.value)
        && amountExceeds(t1.fld_RRSP_LLPRepay_LYA.value, llp))
        r.insertMsg("RRSP LLP repayment doesn't meet the minimum requirement according to last "
                    "year assessment.");
}

void CrossFormChecks::cpt20AndOtherFormChecks()
{
    auto *cpt20 = form<TaxData_CPT20_New>(Form::CPT20);
    const bool elected = cpt20 && cpt20->hadElectedF399IncomeToPayCPP();
    if (elected && t1.m_nPensionPlanKind == 1) {
        if (auto *sch8 = form<TaxData_Sch8_14>(Form::SCH8_14)) {
            const int filed = sch8->fld_iCPT30Filed.value;
            const bool remove = t1.isCPT30AnswerNeeded()
                ? (filed == 0 || filed == 3
                    || (filed == 1 && isZeroAmount(sch8->fld_CPPPaid.value)))
                : isNotPositiveAmount(sch8->getEmpUnderDeduction());
            if (remove)
                r.insertMsg1("Please remove %s.", "form CPT20");
        }
    }
    if (elected && t1.m_nPensionPlanKind == 2) {
        if (auto *rc381 = form<TaxData_RC381>(Form::RC381)) {
            const int filed = rc381->fld_iCPT30Filed.value;
            const bool remove = t1.isCPT30AnswerNeeded()
                ? (filed == 0 || filed == 3
                    || (filed == 1 && isZeroAmount(rc381->fld_CPPPaid.value)))
                : isNotPositiveAmount(rc381->getUnderDeduction());
            if (remove)
                r.insertMsg1("Please remove %s.", "form CPT20");
        }
    }

    auto *t90 = form<TaxData_T90>(Form::T90);
    if (auto *rc383 = form<TaxData_RC383>(Form::RC383)) {
        if (isPositiveAmount(rc383->fld_total.value)
            && (!t90 || amountExceeds(rc383->fld_total.value, t90->fld_10000.value)))
            r.insertMsg("The total of Field 58750 and 58810 from RC383 cannot be greater than "
                        "the field 10000 of form T90.");
    }
    if (auto *t2017 = form<TaxData_T2017New>(Form::T2017)) {
        auto *s3 = form<CTaxData_Schedule_3>(Form::SCH3);
        if (amountExceeds(t2017->fld_66844.value, t2017->fld_66843.value)
            && (!s3 || isZeroAmount(s3->fld_110.value)))
            r.insertMsg1("There should be an amount in %s.",
                "field 11000 of schedule 3 since field 66844 is greater than field 66843");
        const bool over = amountExceeds(t2017->fld_6685.value, t2017->fld_66883.value);
        if (over && (!s3 || isZeroAmount(s3->fld_107.value)))
            r.insertMsg1("There should be an amount in %s.",
                "field 10700 of schedule 3 since field 66850 is greater than field 66883 in "
                "form T2017");
        if (over && isNonZeroAmount(t2017->fld_66883.value) && isZeroAmount(t2017->fld_66905.value))
            r.insertMsg1("There should be an amount in %s.", "field 66905 of form T2017");
    }
    if (p.HasForm(Form::T2039) && !p.HaveSelfBusiness())
        r.messages.push_back(
            CString::asprintf("Form %s need(s) %s.", "T2039", "self employment income"));
    if (p.HasForm(Form::T2043) && !p.HaveFarmIncome())
        r.insertMsg("Form T2043 needs farming income in the return, otherwise, remove form "
                    "T2043.");
}

void CrossFormChecks::bankruptcyChecks()
{
    const bool bankrupt = t1.IsBankrupt();
    if (bankrupt || t1.IsPostBankrupt()) {
        if (auto *sch11 = form<TaxData_Sch11>(Form::SCH11)) {
            const double months = t1.GetBankruptMonthsInTaxYear();
            if (sch11->fld_ColB_Month.value > months || sch11->fld_ColC_Month.value > months)
                r.insertMsg("Number of months in form Schedule 11 can NOT be more than the "
                            "pre-bankrupt months in the tax year.");
        }
        if (auto *t2222 = form<CTaxData_T2222>(Form::T2222)) {
            const int days = t1.GetBankruptDaysInTaxYear();
            if (days < wholeCount(t2222->fld_ZoneA_Days.value)
                || days < wholeCount(t2222->fld_ZoneA_AddDays.value)
                || days < wholeCount(t2222->fld_ZoneB_Days.value)
                || days < wholeCount(t2222->fld_ZoneB_AddDays.value))
                r.insertMsg("Number of days in form T2222 can NOT be greater than the "
                            "pre-bankrupt days in the tax year.");
        }
    }
    if (!bankrupt)
        return;
    if (isPositiveAmount(t1.fld_ws_129.fld_ws_5508.value)
        || isPositiveAmount(t1.fld_ws_129.fld_ws_5511.value))
        r.insertMsg("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment "
                    "amount at field 12900 on page 2 of T1.");
    if (p.HasForm(Form::SCH6))
        r.insertMsg("Pre-bankrupt tax return cannot claim the Canada workers benefit. Please "
                    "remove tax form Schedule 6.");
    if (auto *sch7 = form<TaxData_Sch7>(Form::SCH7)) {
        if (isPositiveAmount(sch7->fld_246.value) || isPositiveAmount(sch7->fld_262.value))
            r.insertMsg("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or "
                        "LLP repayment at field 24620 in Schedule 7.");
    }
}

void CrossFormChecks::pensionSplitAndSplitIncomeChecks()
{
    if (auto *t1032 = form<TaxData_T1032_New>(Form::T1032)) {
        if (!t1.canClaimT1032())
            r.insertMsg1("Please remove %s.",
                "T1032 of Split Pension Income, or confirm a separation with spouse for less "
                "than 90 days in the tax year on page 1 of T1");
        const CString &sin = t1.fld_SinNumOfSpouse.value;
        if (isEmptySin(sin) || !CheckSIN(sin))
            r.insertMsg("Please enter spouse social insurance number on page 1 of T1 as "
                        "required by form T1032.");
        if (t1032->fld_IsPensioner.value <= 0 && isZeroAmount(t1032->fld_68020.value)
            && amountExceeds(t1032->fld_68026.value, t1.fld_130.value))
            r.insertMsg("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
        if (t1032->fld_IsPensioner.value <= 0
            && amountExceeds(t1032->fld_68040.value - t1032->fld_68050.value, t1.fld_437.value))
            r.insertMsg("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 "
                        "of form T1032.");
    }
    // A T1206 the return takes nothing of says so itself, and asks nothing of the T1.
    if (auto *t1206 = p.splitIncomeForm()) {
        if (isNonZeroAmount(t1206->fld_6835.value)
            && amountExceeds(t1206->fld_6835.value, t1.fld_12000.value))
            r.insertMsg("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
        if (isNonZeroAmount(t1206->fld_6834.value)
            && amountExceeds(t1206->fld_6834.value, t1.fld_12010.value))
            r.insertMsg("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
        if (amountExceeds(t1206->fld_6836.value, t1.fld_232.value))
            r.insertMsg("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
    }
}

void CrossFormChecks::minimumTaxChecks()
{
    const bool no221or232 = isZeroAmount(t1.fld_221.value) && isZeroAmount(t1.fld_232.value);
    const bool no122 = isZeroAmount(t1.fld_122.value) && no221or232;
    const bool no224 = isZeroAmount(t1.fld_224.value) && no221or232;
    auto *t691 = form<TaxData_T691New>(Form::T691);
    if (t691) {
        if (isNonZeroAmount(t691->fld_6782.value) && no221or232)
            r.insertMsg("Field 67820 of form T691 requires an entry at field 22100 or 23200 of "
                        "T1.");
        if (isNonZeroAmount(t691->fld_6783.value) && !RentalStatements::anyRents(p))
            r.insertMsg("You cannot enter an amount at line 6783 in T691 while there is no "
                        "amount claimed at line 12600 in T1.");
        if (isNonZeroAmount(t691->fld_6784.value) && no122)
            r.insertMsg("You cannot enter an amount at line 6784 in T691 while there is no "
                        "amount claimed at field 12200, 22100 or 23200 in T1.");
        if (isNonZeroAmount(t691->fld_6786.value) && no224)
            r.insertMsg("You cannot enter an amount at line 6786 in T691 while there is no "
                        "amount claimed at line 22100, 22400 or 23200 in T1.");
        if (amountExceeds(t1.fld_ws_6782.value, t691->fld_6782.value))
            r.insertMsg("Supporting field 67820 for field 22100 or 23200 of T1 is entered, "
                        "however the full amount of field 6782 is NOT entered in Alternative "
                        "Minimum Tax form T691.");
        if (amountExceeds(t1.fld_ws_6783.value, t691->fld_6783.value))
            r.insertMsg("Supporting field 67830 for field 12600 of T1 is entered, however the "
                        "full amount of field 6783 is NOT entered in Alternative Minimum Tax "
                        "form T691.");
        if (amountExceeds(t1.fld_ws_6784.value, t691->fld_6784.value))
            r.insertMsg("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is "
                        "entered, however the full amount of field 6784 is NOT entered in "
                        "Alternative Minimum Tax form T691.");
        if (amountExceeds(t1.fld_ws_6786.value, t691->fld_6786.value))
            r.insertMsg("Supporting field 6786 for field 221, 224 or 232 is entered in T1 "
                        "return, however the full amount of field 6786 is NOT entered in "
                        "Alternative Minimum Tax form T691.");
        return;
    }
    if (isNonZeroAmount(t1.fld_ws_6782.value) && no221or232)
        r.insertMsg("Claiming supporting field 67820 requires an amount at field 22100 or "
                    "23200 of form T1.");
    if (isNonZeroAmount(t1.fld_ws_6783.value) && !RentalStatements::anyRents(p))
        r.insertMsg("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
    if (isNonZeroAmount(t1.fld_ws_6784.value) && no122)
        r.insertMsg("Claiming supporting field 67840 requires an amount at line 12200, 22100 or "
                    "23200 of T1.");
    if (isNonZeroAmount(t1.fld_ws_6786.value) && no224)
        r.insertMsg("Claiming supporting field 67860 requires an amount at line 22100, 22400 or "
                    "23200 of T1.");
}

void CrossFormChecks::sharedAmountAndExpenseChecks()
{
    if (auto *t1172 = form<TaxData_T1172New>(Form::T1172)) {
        if (amountExceeds(t1172->fld_68270.value + t1172->fld_68280.value, t1.fld_130.value))
            r.insertMsg("Field 68270 and field 68280 in form T1172 cannot be greater than field "
                        "13000 of T1.");
    }
    if (auto *t5004 = form<TaxData_T5004>(Form::T5004)) {
        if (amountExceeds(t1.m_dCode67650Amount, t5004->fld_6765.value))
            r.insertMsg("The supporting field 67650 is claimed for box 11 of T5003 slip, or for "
                        "field 22400, 23200 of form T1, or in form T5013, T776, T1163, T2042, "
                        "T2124, T2121. Please also enter the full amount of field 6765 in form "
                        "T5004.");
    }
    if (s.T4_fisherBox14Taxed > 0 && p.HasForm(Form::T2121)) {
        double supported = 0.0;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : p.getFormList()) {
            if (entry->type != Form::T2121)
                continue;
            if (auto *t2121 = dynamic_cast<TaxData_T2121New *>(entry->data))
                supported += t2121->fld_5345.value;
        }
        if (isZeroAmount(supported))
            r.insertMsg("You reported income tax deducted in T4F tax slip, however, you didn't "
                        "enter box 14 of the T4F slip as supporting field 5345 income with tax "
                        "withheld at the bottom on page 1 of form T2121.");
    }
    // A fishing statement or a partnership's fishing income counts as a source.
    if (t1.m_bHasFisherT4 && !p.HasForm(Form::T2121) && t1.m_nT5013FishingCount == 0)
        r.insertMsg("You added fishing related T4 slip in tax return, you also need to add "
                    "form T2121 to report the details of fishing activity.");
    if (p.HasForm(Form::T929) && !t1.fld_ws_31600.fld_ws316_claim.IsChecked())
        r.insertMsg("Form T929 can be included in the tax return only when disability amount "
                    "is claimed on field 316 of Schedule 1.");
    if ((p.HasForm(Form::T777) || p.HasForm(Form::T777S) || p.HasForm(Form::TL2))
        && isZeroAmount(t1.fld_229.value))
        r.insertMsg("Please remove form T777/T777S or TL2 from the tax return, because there "
                    "is no work expense claimed on line 22900 of T1.");
}

void CrossFormChecks::farmsteadOutsideResidence(const TaxData_T1163New &farm)
{
    // Only a resident of a province has a province of residence for the farm to be outside of;
    // an unnamed place is asked for by the statement's own check.
    const PlaceOfBusiness place = farm.placeOfBusiness();
    const ENUMTYPE_PROVINCE residence = p.getProvince();
    if (!ReturnKinds::residentInAProvince(p.returnKind()) || !place.named()
        || (!place.outsideCanada() && place.province() == residence))
        return;
    const QString home = QString::fromUtf8(Global_Provs_Info[residence].name);
    const QString told = place.outsideCanada()
        ? QStringLiteral("The main farmstead of this T1163 is outside Canada, not in %1, your "
                         "province of residence: Form T2203 counts its farming income as earned "
                         "outside Canada.")
              .arg(home)
        : QStringLiteral("The main farmstead of this T1163 is in %1, not in %2, your province of "
                         "residence: Form T2203 gives its farming income to %1.")
              .arg(QString::fromUtf8(Global_Provs_Info[place.province()].name), home);
    r.messages.push_back(CString(told));
}

void CrossFormChecks::perFormChecks()
{
    bool placementAgency = false;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : p.getFormList()) {
        if (entry->type == Form::T1163) {
            if (auto *t1163 = dynamic_cast<TaxData_T1163New *>(entry->data))
                farmsteadOutsideResidence(*t1163);
        }
        if (entry->type == Form::T2125 || entry->type == Form::T2125_COMMISSION) {
            auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
            if (t2125 && t2125->fld_bPlacementAgencyIncome.IsChecked())
                placementAgency = true;
        }
    }
    if (placementAgency && p.GetCountOfSlip(Slip::T4) == 0)
        r.insertMsg1("There is no [%s] tax slip in the return.", "T4");
    if (!placementAgency && s.T4_hasCode11)
        r.insertMsg("You claimed placement agency income in T4 slip; however, you didn't "
                    "report the income in any self-employment business form.");
    if (!p.HasForm(Form::T2125) && s.T1204_count > 0)
        r.messages.push_back(CString::asprintf("Tax form %s is needed because %s.",
            "T2125",
            "tax slip T1204 is entered into tax return"));
}

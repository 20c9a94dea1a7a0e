// The queries the rest of the program asks a person's return.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_T5013.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "IndividualTaxDataHelpers.h"
#include "MathUtils.h"
#include "RentalStatements.h"
#include "ReturnKind.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "StringUtils.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2209_2036.h"
#include "WorkersBenefitIncome.h"
#include "getShortResult.h"
#include "makeValidFilename.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace IndividualTaxDataHelpers;

// Personal facts

void IndividualTaxData::GetPersonalBasicInfo(CString &sin,
    CString &firstName,
    CString &middleName,
    CString &lastName,
    CString &email,
    QDate &dateOfBirth,
    double &balance)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return;
    sin = t1->fld_SinNum.value;
    firstName = t1->fld_FirstName.GetTrimedString();
    middleName = t1->fld_MiddleName.GetTrimedString();
    lastName = t1->fld_LastName.GetTrimedString();
    email = t1->fld_TPEmail.GetTrimedString();
    dateOfBirth = t1->fld_DOB.value;
    balance = t1->fld_483.value;
}

CString IndividualTaxData::GetSIN()
{
    if (m_nProvince == Province::Section216)
        return CString();
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_SinNum.value : CString();
}

CString IndividualTaxData::GetFirstName()
{
    if (m_nProvince == Province::Section216) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 ? t1159->fld_FirstName.value : CString();
    }
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_FirstName.value : CString();
}

CString IndividualTaxData::GetLastName()
{
    if (m_nProvince == Province::Section216) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 ? t1159->fld_LastName.value : CString();
    }
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_LastName.value : CString();
}

void IndividualTaxData::GetFirstName(CString &firstPart, CString &secondPart)
{
    TaxData_T1New *t1 = t1Of(*this);
    const QString name = t1 ? t1->fld_FirstName.GetTrimedString().toQString() : QString();
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) {
        firstPart = name;
        secondPart.Empty();
        return;
    }
    firstPart = name.left(blank).trimmed();
    secondPart = name.mid(blank + 1);
}

QDate IndividualTaxData::GetDOB()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_DOB.value : QDate();
}

CString IndividualTaxData::GetSpouseSIN()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_SinNumOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseFirstName()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_FirstNameOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseLastName()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_LastNameOfSpouse.value : CString();
}

QDate IndividualTaxData::GetSpouseDOB()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_DOBSpouse.value : QDate();
}

ENUMTYPE_MARITAL_STATUS IndividualTaxData::GetMaritalStatus()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_nMaritalStatus.value : MaritalStatus::NotAnswered;
}

void IndividualTaxData::SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status)
{
    if (TaxData_T1New *t1 = t1Of(*this))
        t1->fld_nMaritalStatus = status;
}

bool IndividualTaxData::IsDisabled()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 && t1->fld_ws_31600.fld_ws316_claim.value;
}

bool IndividualTaxData::isSpouseRelated()
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return false;
    if (t1->HasSpouse() || HasForm(Form::T1032))
        return true;
    auto *sch5 = formOf<TaxData_Sch5>(*this, Form::SCH5);
    return t1->CanClaimSpouse() && sch5 && sch5->fld_ws_303_apply.value;
}

void IndividualTaxData::SetTaxReturnDefaultValues()
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return;
    if (t1->CanClaimSpouse()) {
        if (auto *sch5 = formOf<TaxData_Sch5>(*this, Form::SCH5, true))
            sch5->fld_ws_303_apply = 1;
    } else {
        t1->fld_ws_30499_overwrite = 0;
    }
}

bool IndividualTaxData::IsNonrefundableCreditAllUsed()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 && t1->IsNonRefTaxCreditAllUsed() && m_pMultiProvsTaxMgr->IsNonRefTaxCreditAllUsed();
}

// Claimed values

bool IndividualTaxData::getFedStringClaimed(int code, CString &value)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 && t1159->getFedStringClaimed(code, value);
    }
    switch (code) {
    case 1:
        value = t1->fld_SinNum.value;
        return true;
    case 11:
        value = t1->fld_FirstName.value;
        return true;
    case 12:
        value = t1->fld_LastName.value;
        return true;
    case 15:
        value = t1->fld_CnctEmail.value;
        return true;
    case 16:
        value = t1->fld_TPEmail.value;
        return true;
    case 17:
        value = fullName(t1->fld_FirstName.value, t1->fld_LastName.value);
        return true;
    case 19:
        value = t1->fld_Phone.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int code, double &value)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 && t1159->getFedAmountClaimed(code, value);
    }
    switch (code) {
    case 150:
        value = t1->fld_150.value;
        return true;
    case 236:
        value = t1->fld_236.value;
        return true;
    case 260:
        value = t1->fld_260.value;
        return true;
    case 367:
        value = t1->fld_30500.value;
        return isPositiveAmount(value);
    case 483:
        value = t1->fld_483.value;
        return true;
    case 484:
        value = t1->fld_484.value;
        return true;
    case 485:
        value = t1->fld_485.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int, int &)
{
    return false;
}

// Kinds of income

bool IndividualTaxData::HaveBusinessIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
            entry->type == Form::T2125 && t2125 && !t2125->postsAsProfessionalIncome())
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveBusinessIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveProfessionalIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
            entry->type == Form::T2125 && t2125 && t2125->postsAsProfessionalIncome())
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveProfessionalIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveCommissionIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == Form::T2125_COMMISSION)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveCommissionIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveFishIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == Form::T2121)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveFishIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveFarmIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == Form::T1163 || entry->type == Form::T2042
            || entry->type == Form::RETIRED_109)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveFarmIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveSelfBusiness()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        switch (entry->type) {
        case Form::T1163.id:
        case Form::RETIRED_19:
        case Form::T2042.id:
        case Form::RETIRED_22:
        case Form::RETIRED_33:
        case Form::T2121.id:
        case Form::RETIRED_109:
        case Form::T2125.id:
        case Form::T2125_COMMISSION.id:
            return true;
        case Form::T5013_PARTNERSHIP.id:
            if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
                t5013 && t5013->GetCountOfSFDForms() > 0)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

int IndividualTaxData::GetCountOfSFDForms()
{
    int count = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == Form::T5013_PARTNERSHIP) {
            if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data))
                count += t5013->GetCountOfSFDForms();
        } else if (entry->type == Form::RETIRED_109) {
            count += 2;
        } else if (IsSFDForm(entry->type)) {
            ++count;
        }
    }
    // Rents the return does not report are not its statements (a non-resident's T1).
    return count - RentalStatements::heldOffReturn(*this);
}

// CPP and QPP

int IndividualTaxData::GetCPPMonths(int, int excludedMonths)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age < 18 || age > 70)
        return 0;
    const int lastMonth = lastContributionMonth(*t1);
    const int months = std::min(12 - excludedMonths, 12);
    int ageLimit = lastMonth;
    if (age == 18)
        ageLimit = 12 - t1->GetBirthMonth();
    else if (age == 70)
        ageLimit = t1->GetBirthMonth();
    return std::max(std::min({months, lastMonth, ageLimit}), 0);
}

int IndividualTaxData::GetQPPMonths(int, int excludedMonths)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age <= 17)
        return 0;
    int months = std::min(12 - excludedMonths, lastContributionMonth(*t1));
    if (age == 18)
        months = std::min(months, 12 - t1->GetBirthMonth());
    return months;
}

// Canada workers benefit

bool IndividualTaxData::MaySchedule6Needed()
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return false;
    // The benefit's own rule decides who may claim it (a resident throughout the year, a deemed
    // resident among them), and Schedule 6's figures whether it may give anything.
    const RefundableCreditRules::Claimant claimant = t1->refundableCreditClaimant(m_nProvince);
    if (!RefundableCreditRules::mayClaim(RefundableCreditRules::Credit::WorkersBenefit, claimant))
        return false;

    // Exempt income earned on a reserve counts as working income; a foreclosure gain does not
    // count as income for the benefit.
    double working = t1->fld_101.value + t1->fld_104.value
        + t1->getSelfEmploymentIncomeWithoutLoss() + t1->m_dExemptIndianIncome;
    double netIncome = t1->fld_236.value - t1->m_dForeclosureGain + t1->fld_213.value
        + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value - t1->fld_UUCB.value - t1->fld_125.value;
    const bool spouse = t1->HasSpouse();
    if (spouse) {
        const double spouseNet = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        working += spouseNet;
        netIncome += t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value
            + (spouseNet - t1->fld_ws_spouseinc.fld_5230.value)
            - (t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value);
    }
    if (!oldEnoughForTheWorkersBenefit(*t1))
        return false;
    const bool children = m_pDepInfo && m_pDepInfo->GetDepChildrenNumberForLine305() > 0;
    const std::optional<WorkersBenefitThresholds> row = workersBenefitThresholds(
        claimant.kind, m_nProvince, FederalYear::WorkersBenefit::householdOf(spouse, children));
    if (!row)
        return false;
    // A disabled person is tested against the figures of the disability supplement.
    const bool disabled = IsDisabled();
    const double minimumWorking
        = disabled ? row->disabledMinimumWorkingIncome : row->minimumWorkingIncome;
    const double maximum = disabled ? row->disabledMaximumNetIncome : row->maximumNetIncome;
    return amountExceeds(working, minimumWorking) && amountExceeds(maximum, netIncome);
}

bool IndividualTaxData::oldEnoughForTheWorkersBenefit(const TaxData_T1New &t1) const
{
    return t1.GetAge() >= 19 || t1.HasSpouse()
        || (m_pDepInfo && m_pDepInfo->GetDepChildrenNumberForLine305() > 0);
}

// Texts

CString IndividualTaxData::GetNetfileNameWithoutSuffix()
{
    CString first;
    CString last;
    if (m_nProvince == Province::Section216) {
        if (TaxData_T1159 *t1159 = t1159Of(*this)) {
            first = t1159->fld_FirstName.GetTrimedString();
            last = t1159->fld_LastName.GetTrimedString();
        }
    } else {
        if (TaxData_T1New *t1 = t1Of(*this)) {
            first = t1->fld_FirstName.GetTrimedString();
            last = t1->fld_LastName.GetTrimedString();
        }
        if (last.IsEmpty())
            last = "unknown";
    }
    return makeValidFilename(first + "_" + last);
}

CString IndividualTaxData::GetReturnFileNameWithoutSuffix()
{
    // The person's section 216 return is a file beside their T1, never the T1's name.
    if (m_nProvince == Province::Section216)
        return GetNetfileNameWithoutSuffix() + "_s216";
    return GetNetfileNameWithoutSuffix();
}

ENUMTYPE_FORM IndividualTaxData::returnForm() const
{
    return m_nProvince == Province::Section216 ? Form::T1159 : Form::T1;
}

CString IndividualTaxData::GetReturnStatusString(int)
{
    if (m_nProvince == Province::Section216)
        return CString();
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return CString("No tax return is opened.");
    if (isPositiveAmount(t1->fld_485.value))
        return getReturnStatusLine(t1->fld_150.value,
            t1->fld_236.value,
            t1->fld_260.value,
            "Balance Due",
            t1->fld_485.value);
    return getReturnStatusLine(
        t1->fld_150.value, t1->fld_236.value, t1->fld_260.value, "Refund", t1->fld_484.value);
}

void IndividualTaxData::updateFilingStatus(ENUMTYPE_FORM formId, int result, const CString &text)
{
    auto *t1135 = formOf<TaxData_T1135New>(*this, formId);
    if (!t1135)
        return;
    t1135->updateFilingStatus(result, text, getCurTimeStr());
}

QStringList IndividualTaxData::foreignTaxCountries()
{
    QStringList countries;
    QStringList keys;
    forEachForm<TaxData_T2209_2036>(Form::T2209, [&](TaxData_T2209_2036 *form) {
        const QString &key = form->countryKey();
        if (key.isEmpty() || keys.contains(key))
            return;
        keys.append(key);
        countries.append(form->fld_Country.value.toQString().trimmed());
    });
    return countries;
}

ReturnKind IndividualTaxData::workOutReturnKind()
{
    // The person's jurisdiction, which the T1 takes at the next calculation.
    auto *t1 = formOf<TaxData_T1New>(*this, Form::T1);
    const ReturnKind kind
        = t1 ? t1->returnKind(m_nProvince) : ReturnKinds::kindOf(m_nProvince, false, false, false);
    if (m_keepsKindThisStep)
        m_kindThisStep = kind;
    return kind;
}

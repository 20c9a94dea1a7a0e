#include "TaxData_T1New.h"

#include "Clock.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "FederalYear.h"
#include "FormPageMaker.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MedicalExpenseCaps.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "NonResidentSurtax.h"
#include "QuebecAbatement.h"
#include "RefusedLineNote.h"
#include "ReturnKind.h"
#include "ReturnPassword.h"
#include "StringUtils.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_NonResi_T1_tab4.h"
#include "TaxForm_T1New_AB_tab1.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NB_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_ON_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "TaxYear.h"
#include "Validators.h"
#include "WholeCount.h"
#include "WorksheetAmounts.h"
#include "isAlphabeticStr.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// The answer "No" of the Yukon settlement land question (0 "Yes", 2 "No Answer").
constexpr int YukonSettlementLandNo = 1;

// The days of the tax year, worked once: the day counts are asked at every step.
const int kDaysInTaxYear = GetDaysInYear(TaxYear::Current);

// The year of a date field, 0 when it holds no date, so that no real year matches it.
int yearOf(const CDateField &date)
{
    return date.IsValid() ? date.value.year() : 0;
}

// Whether a date field holds a date of the tax year (an entry into or a departure from Canada).
// Inline: every step asks the kind of return, which reads the dates.
[[gnu::always_inline]] inline bool inTheTaxYear(const CDateField &date)
{
    return yearOf(date) == TaxYear::Current;
}

// Takes a leading care-of ("c/o") off an address line. Only a line whose first non-blank
// character is a c can hold one, and that test spares the pattern match on every calculation.
void removeCareOf(CStringField &line)
{
    const QString &text = line.value.toQString();
    const auto first
        = std::find_if_not(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    if (first != text.cend() && (*first == QLatin1Char('c') || *first == QLatin1Char('C')))
        line.removeCOInAddr();
}

} // namespace

STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1New::m_taxStairs;

TaxData_T1New::TaxData_T1New()
    : CTaxData_Form(Form::T1)
{
    addFieldOldName("fld_ws_b31220", "fld_362_claimed");
    addFieldOldName("fld_ws_b31240", "fld_395_claimed");

    m_medExpInfo.AllocData(12);
    initTaxStairs();
}

TaxData_T1New::~TaxData_T1New() = default;

namespace {

// A maker of the page class Page with its tab title.
template <class Page>
CTaxData_Form::PageMaker pageOf(const char *title, TaxData_T1New *t1)
{
    return FormPageMaker::titled<Page>(title, t1);
}

} // namespace

int TaxData_T1New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    const int province = fld_iTaxProv.value;
    // Codes above 13 are the non-resident return kinds (non-resident, section 216, section 217).
    const bool nonResident = province > Province::Last;

    const char *identification = "Identification";
    // Titled after what they hold: Part A with the first credits of Part B, then the rest of
    // Part B with Part C.
    const char *const kTaxAndCredits = "Federal Tax and Credits";
    const char *const kCreditsAndNetTax = "Credits and Net Federal Tax";
    if (nonResident)
        makers.push_back(pageOf<TaxForm_NonResi_T1_tab1>(identification, this));
    else if (province == Province::BC)
        makers.push_back(pageOf<TaxForm_T1New_BC_tab1>(identification, this));
    else if (province == Province::NB)
        makers.push_back(pageOf<TaxForm_T1New_NB_tab1>(identification, this));
    else if (province == Province::NL)
        makers.push_back(pageOf<TaxForm_T1New_NL_tab1>(identification, this));
    else if (province == Province::NT)
        makers.push_back(pageOf<TaxForm_T1New_NT_tab1>(identification, this));
    else if (province == Province::NU)
        makers.push_back(pageOf<TaxForm_T1New_NU_tab1>(identification, this));
    else if (province == Province::ON)
        makers.push_back(pageOf<TaxForm_T1New_ON_tab1>(identification, this));
    else if (province == Province::YT)
        makers.push_back(pageOf<TaxForm_T1New_YT_tab1>(identification, this));
    else if (isProvEligibleForCAI())
        makers.push_back(pageOf<TaxForm_T1New_AB_tab1>(identification, this));
    else
        makers.push_back(pageOf<TaxForm_T1New_tab1>(identification, this));

    makers.push_back(pageOf<TaxForm_T1New_tab2>("Total Income", this));
    if (nonResident) {
        makers.push_back(pageOf<TaxForm_NonResi_T1_tab3>("Net/Taxable Income", this));
        makers.push_back(pageOf<TaxForm_NonResi_T1_Sch1_NonRefCredit>(kTaxAndCredits, this));
        makers.push_back(pageOf<TaxForm_NonResi_T1_Sch1_FedTax>(kCreditsAndNetTax, this));
        makers.push_back(pageOf<TaxForm_NonResi_T1_tab4>("Result", this));
    } else {
        makers.push_back(pageOf<TaxForm_T1New_tab3>("Net/Taxable Income", this));
        makers.push_back(pageOf<TaxForm_T1New_Sch1_NonRefCredit>(kTaxAndCredits, this));
        makers.push_back(pageOf<TaxForm_T1New_Sch1_FedTax>(kCreditsAndNetTax, this));
        makers.push_back(pageOf<TaxForm_T1New_tab4>("Result", this));
    }
    return static_cast<int>(makers.size());
}

CTaxData_Form &TaxData_T1New::operator=(CTaxData_Form &other)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(&other);
    if (!t1 || t1 == this)
        return *this;
    m_medExpInfo = t1->m_medExpInfo;
    CTaxData_Form::operator=(other);
    return *this;
}

bool TaxData_T1New::operator!=(CTaxData_Form &other)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(&other);
    if (!t1)
        return true;
    if (m_medExpInfo != t1->m_medExpInfo)
        return true;
    return CTaxData_Form::operator!=(other);
}

bool TaxData_T1New::holdsCalculationsCopy(const CField &field) const
{
    if (&field == &fld_490)
        return true;
    return isCoupledReturn()
        && (&field == &fld_FirstNameOfSpouse || &field == &fld_LastNameOfSpouse
            || &field == &fld_SinNumOfSpouse || &field == &fld_DOBSpouse
            || &field == &fld_SpouseDOEntry);
}

void TaxData_T1New::ChangeToNewYearData(bool keepAll)
{
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        m_medExpInfo.ClearData();

    fld_ReFile = 0;
    fld_iLastnameChanged = -1;
    // The second choice, "No": last year's filer is not filing for the first time.
    fld_iFirstTimeFiler = 1;

    fld_DateOfMove.setZero();
    fld_DOEntry.setZero();
    fld_SpouseDOEntry.setZero();
    fld_DODepart.setZero();

    fld_m_bMarritalChange = 0;
    fld_ws_maritalchg_date.setZero();

    fld_ws_TPEmail.fld_bAgreeTPEmail = 0;
    fld_TPEmail.value.Empty();

    fld_FileStatus = 0;
    fld_FileDate.value.Empty();
    fld_ConfirmCode.value.Empty();
}

int TaxData_T1New::Serialize(unsigned version, const CString &passText, MyDataStream &ar)
{
    if (ar.IsStoring())
        dropReadablePassword();

    int result = CTaxData_Form::Serialize(version, passText, ar);
    // Files before 66048 have no medical-expense block; it then stays as constructed. It follows
    // the record outside its length, so a refused record still reads it, to stay in step.
    const bool inStep = result == 0 || (ar.IsLoading() && result == RecordRefused);
    if (inStep && (ar.IsStoring() || version > FileVersion::V66047)
        && m_medExpInfo.serilize(version, ar) != 0)
        // A file that ends inside the block holds no whole T1.
        result = ar.IsLoading() && result == 0 && ar.status() != MyDataStream::ReadPastEnd
            ? MedicalBlockDamaged
            : -1;

    if (ar.IsLoading()) {
        noteMarksOfListRows();
        dropReadablePassword();
    }
    return result;
}

void TaxData_T1New::dropReadablePassword()
{
    // Nothing fills this field; an older file may carry a readable password here.
    const QString &text = fld_ws_savePassword.value.toQString();
    if (!text.isEmpty() && !ReturnPassword::isHashed(text))
        fld_ws_savePassword.value.Empty();
}

void TaxData_T1New::WriteJavaFileDeclaration(FILE *file)
{
    if (!file)
        return;
    CTaxData_Form::WriteJavaFileDeclaration(file);
    std::fprintf(file, "\n");
    std::fprintf(file, "    OneDepMedExpInfoStruct[] DepMedExpInfo;\n");
    for (const CField *field : m_medExpInfo.registry().fields()) {
        const char *kind = field->GetType() == CField::TypeInt ? "IntField" : "FloatField";
        std::fprintf(file,
            "    %s %s = new %s(\"%s\", %u, 268435455);\n",
            kind,
            field->GetKey().c_str(),
            kind,
            field->GetKey().c_str(),
            field->GetSinceVersion());
    }
    std::fprintf(file, "\n");
}

void TaxData_T1New::WriteJavaFileImplementation(FILE *file)
{
    if (!file)
        return;
    std::fprintf(file,
        "    public void readDataFromStream(LEDataInputStream instrm, int version, String strPswd) "
        "throws IOException\n"
        "    {\n"
        "        super.readDataFromStream(instrm, version, strPswd);\n"
        "        if (version >= T1ReleaseData.s_int_t1_2019_new_version) {\n");
    for (const CField *field : m_medExpInfo.registry().fields())
        std::fprintf(
            file, "            %s.readDataFromStream(instrm, version);\n", field->GetKey().c_str());
    std::fprintf(file,
        "        }\n"
        "        if (fld_nDepNum.getValue() < 0 || fld_nDepNum.getValue() > %d)\n"
        "            throw new IOException(\"damaged dependant count\");\n"
        "        DepMedExpInfo = new OneDepMedExpInfoStruct[fld_nDepNum.getValue()];\n"
        "        for (int i = 0; i < DepMedExpInfo.length; i++) {\n"
        "            DepMedExpInfo[i] = new OneDepMedExpInfoStruct();\n"
        "            DepMedExpInfo[i].readDataFromStream(instrm, version);\n"
        "        }\n"
        "        if (version >= %u) {\n"
        "            // The person's marks of the rows, which print nothing.\n"
        "            int marks = instrm.readInt();\n"
        "            if (marks < 0 || marks > instrm.remaining() / 4)\n"
        "                throw new IOException(\"damaged marks of the medical rows\");\n"
        "            instrm.skip(marks * 4);\n"
        "        }\n"
        "    }\n",
        _MedExpInfoStruct::MaxDependants,
        _MedExpInfoStruct::kMarksSince);
}

int TaxData_T1New::initTaxStairs()
{
    if (m_taxStairs.LevelCount() > 0)
        return 0;
    CurrentFederalYear.fillStairs(m_taxStairs);
    return 0;
}

int TaxData_T1New::GetIncomeThresholds(std::list<double> &thresholds)
{
    initTaxStairs();
    m_taxStairs.GetIncomeThresholds(thresholds);
    return 0;
}

void TaxData_T1New::ConstructFullName(CString &out) const
{
    // Built in one buffer: the calculation asks for the name several times per run.
    const QString &first = fld_FirstName.value.toQString();
    const QString &last = fld_LastName.value.toQString();
    QString name;
    name.reserve(first.size() + 1 + last.size());
    name += first;
    name += QLatin1Char(' ');
    name += last;
    out = CString(name);
}

namespace {

// "City, PR A1A 1A1" after what the text holds: each separator only after a part that leaves the
// line not empty. The separators are Latin-1, not decoded again: the summary asks for the address
// at every calculation.
void appendCityLine(QString &text, const TaxData_T1New &t1)
{
    const int start = text.size();
    text += t1.fld_LargerCity.value.toQString();
    if (text.size() > start)
        text += QLatin1String(", ");
    text += t1.fld_ProvinceResidence.value.toQString();
    if (text.size() > start)
        text += QLatin1Char(' ');
    text += t1.fld_PostCode.value.toQString();
}

} // namespace

void TaxData_T1New::ConstructCityProvPostCode(CString &out) const
{
    QString line;
    appendCityLine(line, *this);
    out = CString(line);
}

// Built in one text, the city line included.
void TaxData_T1New::GetFullAddressWithoutPostcode(int kind, CString &out) const
{
    QString address;
    if (!fld_AddrCareOf.IsEmptyIfRemoveBlank()) {
        address += QLatin1String("c/o ");
        address += fld_AddrCareOf.value.toQString();
        address += QLatin1Char(',');
    }

    if (kind == 11) {
        // The street part only: no rural route, box or city.
        if (!fld_Addr.value.IsEmpty()) {
            if (!address.isEmpty())
                address += QLatin1Char(' ');
            address += fld_Addr.value.toQString();
        }
    } else if (kind == 0) {
        if (!fld_Addr_RR.IsEmptyIfRemoveBlank()) {
            address += QLatin1String(" RR ");
            address += fld_Addr_RR.value.toQString();
        }
        if (!fld_LargerPOBox.IsEmptyIfRemoveBlank()) {
            address += QLatin1String(" PO Box ");
            address += fld_LargerPOBox.value.toQString();
        }
        if (!fld_Addr.value.IsEmpty()) {
            if (!address.isEmpty())
                address += QLatin1Char(' ');
            address += fld_Addr.value.toQString();
        }
        if (!address.isEmpty())
            address += QLatin1String(", ");
        appendCityLine(address, *this);
    }

    // Trimmed as well: the runs of blanks go, and those at either end.
    out = CString(address);
    removeContinuousSpace(out);
}

void TaxData_T1New::clearSpouseInfo()
{
    fld_SinNumOfSpouse.value.Empty();
    fld_FirstNameOfSpouse.value.Empty();
    fld_LastNameOfSpouse.value.Empty();
    fld_DOBSpouse.setZero();
    fld_ws_spouseinc.fld_SpouseIncomeLine236 = 0.0;
    fld_ws_spouseinc.fld_5368 = 0.0;
    fld_ws_spouseinc.fld_SpouseIncomeLine260 = 0.0;
    m_dSpouseNetIncomeForCredits = 0.0;
    m_dSpouseExchangeAmount = 0.0;
    fld_SpouseUUCB = 0.0;
    fld_SpouseUCCBRepayment = 0.0;
    fld_SpouseDOEntry.setZero();
}

int TaxData_T1New::SyncWithSpouseMailingAddr(TaxData_T1New *from)
{
    if (!from || from == this)
        return 0;
    fld_Addr = from->fld_Addr;
    fld_AddrCareOf = from->fld_AddrCareOf;
    fld_Addr_RR = from->fld_Addr_RR;
    fld_LargerPOBox = from->fld_LargerPOBox;
    fld_LargerCity = from->fld_LargerCity;
    fld_Province = from->fld_Province;
    fld_bUseForeignAddr = from->fld_bUseForeignAddr;
    fld_ProvinceResidence = from->fld_ProvinceResidence;
    fld_PostCode = from->fld_PostCode;
    fld_Phone = from->fld_Phone;
    return 0;
}

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool) const
{
    return m_dSpouseNetIncomeForCredits;
}

bool TaxData_T1New::HasSpouse() const
{
    return fld_nMaritalStatus.value == 0 || fld_nMaritalStatus.value == 1;
}

bool TaxData_T1New::HasMaritalChange() const
{
    return fld_m_bMarritalChange.IsChecked();
}

bool TaxData_T1New::CanClaimSpouse() const
{
    if (fld_nMaritalStatus.value == 5)
        return false;
    return HasSpouse() || HasMaritalChange();
}

bool TaxData_T1New::IsWidowedInTaxYear() const
{
    return fld_nMaritalStatus.value == 2 && HasMaritalChange();
}

bool TaxData_T1New::canClaimSch2() const
{
    return HasSpouse() || IsWidowedInTaxYear() || fld_m_bSepLess90Days.IsChecked();
}

bool TaxData_T1New::canClaimT1032() const
{
    return canClaimSch2();
}

bool TaxData_T1New::keepsSpouseInfo() const
{
    return CanClaimSpouse() || canClaimSch2() || canClaimT1032();
}

int TaxData_T1New::GetAge() const
{
    // Asked a few hundred times a calculation: the year is worked out again only for another date.
    const qint64 birthDay = fld_DOB.value.toJulianDay();
    if (!m_ageKnown || birthDay != m_ageOfBirthDay) {
        m_age = fld_DOB.IsValid() ? TaxYear::Current - gregorianYear(fld_DOB.value) : -1;
        m_ageOfBirthDay = birthDay;
        m_ageKnown = true;
    }
    return m_age;
}

int TaxData_T1New::GetAgeOnDate(int, int month, int day) const
{
    // The age is always taken in the tax year, whatever year the caller names.
    if (!fld_DOB.IsValid())
        return -1;
    const QDate &dob = fld_DOB.value;
    const bool birthdayLater = dob.month() > month || (dob.month() == month && dob.day() > day);
    return (birthdayLater ? TaxYear::Prior : TaxYear::Current) - dob.year();
}

int TaxData_T1New::GetBirthMonth() const
{
    return fld_DOB.IsValid() ? fld_DOB.value.month() : 0;
}

int TaxData_T1New::getBill51AmountK() const
{
    const int k = yearOf(fld_DOD) == TaxYear::Current ? 12 - fld_DOD.value.month() : 0;
    const int age = GetAge();
    if (age == 70)
        return std::min(k, 12 - GetBirthMonth());
    if (age >= 71)
        return 12;
    return k;
}

int TaxData_T1New::GetSpouseAge() const
{
    // Asked at every step: the year from the day number, as the person's own age takes it, but
    // for a date before year 1, where QDate numbers the years otherwise.
    if (!fld_DOBSpouse.IsValid())
        return -1;
    const QDate &dob = fld_DOBSpouse.value;
    const bool fromYearOne = dob.toJulianDay() >= julianDayOfNewYear(1);
    return TaxYear::Current - (fromYearOne ? gregorianYear(dob) : dob.year());
}

bool TaxData_T1New::IsSpouseAgeNotUnder65() const
{
    return GetSpouseAge() > 64;
}

bool TaxData_T1New::IsSpouseAgeNotUnder18() const
{
    return GetSpouseAge() > 17;
}

bool TaxData_T1New::IsAgeNotUnder65() const
{
    return GetAge() > 64;
}

bool TaxData_T1New::IsAgeUnder18() const
{
    return GetAge() < 18;
}

bool TaxData_T1New::isCPT30AnswerNeeded() const
{
    const int age = GetAge();
    if (age < 65 || age > 70)
        return false;
    return isPositiveAmount(fld_ws_5540.value) || isPositiveAmount(fld_ws_5566.value);
}

bool TaxData_T1New::hasOEPTCDependant() const
{
    const DependantInfoStruct *deps = GetDepInfo();
    if (!deps)
        return false;
    for (int i = 0; i < deps->GetSize(); ++i) {
        const _OneDependantInfoStru *dep = deps->GetAt(i);
        if (dep && dep->m_dob.isValid() && TaxYear::Current - dep->m_dob.year() <= 17)
            return true;
    }
    return false;
}

bool TaxData_T1New::isDonorInfoNeeded() const
{
    return fld_iTaxProv.value == Province::NU || fld_iTaxProv.value == Province::ON;
}

bool TaxData_T1New::isProvEligibleForCAI() const
{
    switch (fld_iTaxProv.value) {
    case Province::AB:
    case Province::MB:
    case Province::NB:
    case Province::NL:
    case Province::NS:
    case Province::ON:
    case Province::SK:
        return true;
    default:
        return false;
    }
}

bool TaxData_T1New::livedOnYukonSettlementLand() const
{
    // The First Nation list names 0 as none; a value outside the list counts as none.
    const int nation = fld_iFirstNation.value;
    return fld_iIsYTFirstNation.value != YukonSettlementLandNo && nation > 0
        && nation < g_FirstNationTotal;
}

bool TaxData_T1New::isEligibleForCAI() const
{
    if (!isProvEligibleForCAI() || IsDeceased())
        return false;
    // Died early in the next year, before the first payment.
    if (yearOf(fld_DOD) == TaxYear::Next && fld_DOD.IsBefore(TaxYear::Next, 4, 1))
        return false;
    if (HasSpouse())
        return true;
    if (const DependantInfoStruct *deps = GetDepInfo()) {
        if (deps->GetDepNumberBetweenAgesAndRelation(0, 0, 0)
                + deps->GetDepNumberBetweenAgesAndRelation(0, 0, 1)
            > 0)
            return true;
    }
    return GetAge() > 17;
}

bool TaxData_T1New::IsImmigrant() const
{
    return inTheTaxYear(fld_DOEntry);
}

bool TaxData_T1New::IsEmmigrant() const
{
    return inTheTaxYear(fld_DODepart);
}

bool TaxData_T1New::IsSpouseImmigrant() const
{
    return yearOf(fld_SpouseDOEntry) == TaxYear::Current;
}

bool TaxData_T1New::KnowDeceasedDate() const
{
    return yearOf(fld_DOD) >= 1900;
}

bool TaxData_T1New::IsDeceased() const
{
    const int year = yearOf(fld_DOD);
    return fld_DOD.IsValid() && year >= 1800 && year <= TaxYear::Current;
}

bool TaxData_T1New::IsBankrupt() const
{
    return fld_bBankrupt.IsChecked() && yearOf(fld_BankruptDate) == TaxYear::Current;
}

bool TaxData_T1New::IsPostBankrupt() const
{
    return fld_bPostBankrupt.IsChecked() && yearOf(fld_BankruptDate) >= TaxYear::Current;
}

int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    const int daysInYear = kDaysInTaxYear;
    const int year = yearOf(fld_BankruptDate);
    const QDate &date = fld_BankruptDate.value;
    if (fld_bBankrupt.IsChecked()) {
        // The return before the bankruptcy covers the days before the date.
        if (year == TaxYear::Current)
            return GetDaysFromYearStart(TaxYear::Current, date.month(), date.day()) - 1;
        return year < TaxYear::Current ? 0 : daysInYear;
    }
    if (fld_bPostBankrupt.IsChecked()) {
        // The return after the bankruptcy covers the date and the days after it.
        if (year == TaxYear::Current)
            return daysInYear
                - (GetDaysFromYearStart(TaxYear::Current, date.month(), date.day()) - 1);
        return year > TaxYear::Current ? 0 : daysInYear;
    }
    return daysInYear;
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    const int year = yearOf(fld_BankruptDate);
    const QDate &date = fld_BankruptDate.value;
    if (fld_bBankrupt.IsChecked())
        return year == TaxYear::Current ? date.month() - (date.day() == 1 ? 1 : 0) : 0;
    if (fld_bPostBankrupt.IsChecked())
        return year == TaxYear::Current ? 13 - date.month() : 0;
    return 12;
}

int TaxData_T1New::residenceDaysInYear() const
{
    const int daysInYear = kDaysInTaxYear;
    // The CRA counts the day of arrival and the day of departure as days in Canada.
    const int from = IsImmigrant() ? fld_DOEntry.value.dayOfYear() : 1;
    const int to = IsEmmigrant() ? fld_DODepart.value.dayOfYear() : daysInYear;
    // Left and came back in the year: resident up to the departure and again from the entry.
    if (to < from)
        return to + daysInYear - from + 1;
    return to - from + 1;
}

bool TaxData_T1New::claimsPartYearCreditsInFull() const
{
    // No world income for the part gives no ratio, so the test fails.
    const double world = fld_partYearWorldIncome.value;
    return isPositiveAmount(world) && !amountExceeds(0.9 * world, fld_partYearCanadianIncome.value);
}

bool TaxData_T1New::shouldProrateAsImmigrant() const
{
    // Asked at every step: who neither came nor left in the year is told at least cost.
    if (!inTheTaxYear(fld_DOEntry) && !inTheTaxYear(fld_DODepart))
        return false;
    const ReturnKind kind = returnKind(getMainTaxProvince());
    return (kind == ReturnKind::Immigrant || kind == ReturnKind::Emigrant)
        && !claimsPartYearCreditsInFull();
}

bool TaxData_T1New::shouldProrateDisabilityAmount() const
{
    return shouldProrateAsImmigrant() && !isPositiveAmount(fld_partYearCanadianIncome.value);
}

void TaxData_T1New::partYearCreditWords(std::list<CString> &messages) const
{
    const ReturnKind kind = returnKind(getMainTaxProvince());
    if (kind != ReturnKind::Immigrant && kind != ReturnKind::Emigrant)
        return;
    if (claimsPartYearCreditsInFull()) {
        // The CRA allows the credits in full only with the note.
        messages.push_back(CString::asprintf(
            "The non-refundable tax credits are claimed in full: the Canadian-source income of the "
            "part of %d outside Canada is 90%% or more of that part's net world income. Attach a "
            "note to a paper return stating that net world income, with the net income from "
            "sources inside and outside Canada shown separately.",
            TaxYear::Current));
        return;
    }
    if (fld_partYearWorldIncome.IsZero())
        messages.push_back(CString::asprintf(
            "The non-refundable tax credits are prorated by the %d days of %d the person was "
            "resident in Canada. If the Canadian-source income of the part of the year outside "
            "Canada is 90%% or more of that part's net world income, enter both on the federal "
            "credits page: the credits are then claimed in full.",
            residenceDaysInYear(),
            TaxYear::Current));
}

// The federal calculation: income, federal tax and credits, refund or balance owing.

namespace {

void capAt(CFloatField &amount, double cap)
{
    if (amount.value > cap)
        amount = cap;
}

// A negative entry is no claim; above the cap it is the cap. The bound leaves a person's entry
// theirs.
void limitTo(CFloatField &amount, double cap)
{
    const bool persons = amount.typedByPerson();
    capAt(amount, cap);
    resetNegative(amount);
    if (persons)
        amount.setTypedByPerson(true);
}

double positivePart(double amount)
{
    return isPositiveAmount(amount) ? amount : 0.0;
}

// One person's medical expenses: attendant care up to its cap (none when the person gives up
// the disability amount), the van and moving categories up to theirs, the rest as entered.
double medicalExpenses(double attendantCare,
    bool attendantUncapped,
    double attendantCap,
    double van,
    double moving,
    double uncapped,
    const MedicalExpenseCaps &caps)
{
    const double attendant
        = attendantUncapped ? attendantCare : std::min(attendantCare, attendantCap);
    return attendant + std::min(van, caps.vanAdaptation) + std::min(moving, caps.moving) + uncapped;
}

// A dependant's, attendant care at the cap of a person living.
double dependantMedicalExpenses(
    const _OneDepMedExpInfoStruct &dep, bool attendantUncapped, const MedicalExpenseCaps &caps)
{
    return medicalExpenses(dep.fld_medexp_attcare.value,
        attendantUncapped,
        caps.attendantCare,
        dep.fld_medexp_van.value,
        dep.fld_medexp_move.value,
        dep.fld_medexp.value + dep.fld_medexp_other.value,
        caps);
}

} // namespace

namespace {

// Texts written on every calculation, made once rather than decoded again each time.
const CString &blankText()
{
    static const CString blank("");
    return blank;
}

const CString &canadaCode()
{
    static const CString code("CAN");
    return code;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Total income

int TaxData_T1New::CalculateTotalIncome(bool)
{
    const int jurisdiction = getMainTaxProvince();

    const CString &blank = blankText();
    if (!fld_bUseForeignAddr.IsChecked()) {
        fld_USAStateCode2 = blank;
        fld_CountryCode3 = canadaCode();
        keepCAPostCodeCanonical(fld_PostCode);
    } else {
        fld_USAStateCode2.value.MakeUpper();
    }

    if (jurisdiction == Province::YT) {
        if (fld_iFirstNation.value < 0 || fld_iFirstNation.value >= g_FirstNationTotal)
            fld_iFirstNation = 0;
        if (g_FirstNationTotal > 0) {
            const STRUCT_FIRST_NATION_INFO &nation = g_FirstNationInfo[fld_iFirstNation.value];
            fld_FirstNationID = nation.identifier;
            fld_FirstNationName = nation.name;
            m_dFirstNationRate = nation.rate;
        } else {
            fld_FirstNationID = "";
            fld_FirstNationName = "";
            m_dFirstNationRate = 0.0;
        }
    }

    if (fld_m_bMarritalChange.IsChecked()) {
        // A day that 2023 lacks (29 February) keeps the entry, so validation can point at it.
        const QDate &entered = fld_ws_maritalchg_date.value;
        const QDate inTaxYear(TaxYear::Current, entered.month(), entered.day());
        if (entered.isValid() && inTaxYear.isValid())
            fld_ws_maritalchg_date = inTaxYear;
    } else {
        fld_ws_maritalchg_date.setZero();
    }

    if (fld_ws_TPEmail.fld_bAgreeTPEmail.IsChecked())
        fld_TPEmail = fld_ws_TPEmail.fld_TPEmail1.value;
    else
        fld_TPEmail = blank;

    removeCareOf(fld_AddrCareOf);
    removeCareOf(fld_Addr);
    GetFullAddressWithoutPostcode(11, fld_AddrForPrint.value);

    fld_iTaxProv = jurisdiction;
    if (fld_iHomeAddrSameAsMailAddr.value == 0 && !fld_bUseForeignAddr.IsChecked())
        fld_iProvOtherThanMailAddr = fld_iProvResidence.value;

    fld_ws_spouseinc.Calculate();
    fld_SpouseF236 = fld_ws_spouseinc.fld_SpouseIncomeLine236.value;

    CalculateLine144ByWorkSheet();
    CalculateLine145ByWorkSheet();
    // line 14700: amounts not taxed, deducted again at line 25000
    fld_147 = fld_144.value + fld_145.value + fld_146.value;

    CalculateLine101ByWorkSheet();
    CalculateLine104ByWorkSheet();
    CalculateLine114ByWorkSheet();
    CalculateLine115ByWorkSheet();
    CalculateLine117ByWorkSheet();
    CalculateLine119ByWorkSheet();
    CalculateLine122ByWorkSheet();
    CalculateLine129ByWorkSheet();
    CalculateLine130ByWorkSheet();

    // line 12800: the taxable part of support payments is never more than the total (12799)
    resetNegative(fld_128);
    resetNegative(fld_156);
    capAt(fld_128, fld_156.value);

    fld_after_13010 = fld_101.value + fld_104.value + fld_113.value + fld_114.value + fld_115.value
        + fld_PensionSplitInc.value + fld_UUCB.value + fld_119.value + fld_12000.value
        + fld_121.value + fld_122.value + fld_125.value + fld_126.value + fld_127.value
        + fld_128.value + fld_129.value + fld_12905.value + fld_12906.value + fld_130.value
        + fld_13010.value;
    fld_net_selfinc = fld_135.value + fld_137.value + fld_139.value + fld_141.value + fld_143.value;
    fld_after_selfinc = fld_after_13010.value + fld_net_selfinc.value;
    // line 15000: total income
    fld_150 = fld_after_selfinc.value + fld_147.value;
    fld_150_1 = fld_150.value;

    CalculateUsSocialSecurityExemption();

    m_dTreatyExemptIncome = fld_ws_25600.fld_ws256_15percentUSSecurity.value
        + fld_ws_11500.fld_ws_115_IRA.value + m_dTreatyExemptFromDriver
        + fld_ws_129.fld_ws_129_otherslip.value + fld_ws_129.fld_ws_129_fromT2205.value
        + fld_ws_129.fld_ws_129_other.value + m_dTreatyExemptFromPensionSplit;
    return 0;
}

int TaxData_T1New::CalculateLine101ByWorkSheet()
{
    resetNegative(fld_ws_101);
    fld_101 = fld_ws_101.value;
    return 0;
}

int TaxData_T1New::CalculateLine104ByWorkSheet()
{
    fld_ws_10400.Calculate();
    fld_104 = fld_ws_10400.fld_ws_104_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine114ByWorkSheet()
{
    // months of disability and retirement benefits within the year
    capAt(fld_ws_5555, 12.0);
    capAt(fld_ws_5540, 12.0);
    return 0;
}

int TaxData_T1New::CalculateLine115ByWorkSheet()
{
    fld_ws_11500.Calculate();
    fld_115 = fld_ws_11500.fld_ws_115_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine117ByWorkSheet()
{
    fld_ws_11700.Calculate();
    fld_UUCB = fld_ws_11700.fld_ws_11700.value;
    // line 11701: the benefit designated to a dependant replaces line 11700
    if (fld_185_apply.IsChecked()) {
        fld_185 = fld_UUCB.value;
        fld_UUCB = 0.0;
    } else {
        fld_185 = 0.0;
    }
    return 0;
}

int TaxData_T1New::CalculateLine119ByWorkSheet()
{
    capAt(fld_ws_ei_repay_rate, 100.0);
    return 0;
}

int TaxData_T1New::CalculateLine122ByWorkSheet()
{
    fld_ws_12200.Calculate();
    fld_122 = fld_ws_12200.fld_ws_12200.value;
    return 0;
}

int TaxData_T1New::CalculateLine129ByWorkSheet()
{
    if (IsBankrupt()) {
        fld_ws_129.fld_ws_5508 = 0.0;
        fld_ws_129.fld_ws_5511 = 0.0;
    } else {
        resetNegative(fld_ws_129.fld_ws_5508);
        resetNegative(fld_ws_129.fld_ws_5511);
    }
    fld_ws_129.Calculate();
    fld_129 = fld_ws_129.fld_ws_12900.value;
    return 0;
}

int TaxData_T1New::CalculateLine130ByWorkSheet()
{
    fld_ws_13000.Calculate();
    fld_130 = fld_ws_13000.fld_ws_130_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine144ByWorkSheet()
{
    fld_ws_14400.Calculate();
    fld_144 = fld_ws_14400.fld_ws_144_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine145ByWorkSheet()
{
    fld_ws_14500.Calculate();
    fld_145 = fld_ws_14500.fld_ws_145_total.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Net income

int TaxData_T1New::CalculateLine207ByWorkSheet()
{
    fld_ws_207.Calculate();
    fld_207 = fld_ws_207.fld_ws_207.value;
    return 0;
}

int TaxData_T1New::CalculateLine212ByWorkSheet()
{
    fld_ws_212.Calculate();
    fld_212 = fld_ws_212.fld_ws_212.value;
    return 0;
}

int TaxData_T1New::CalculateLine213ByWorkSheet()
{
    fld_ws_213.Calculate();
    fld_213 = fld_ws_213.fld_ws_213.value;
    return 0;
}

int TaxData_T1New::CalculateLine217ByWorkSheet()
{
    resetNegative(fld_228);
    // Line 21699: the person's own gross loss and the partnership slips' (T5013 box 137).
    fld_ws_217.fld_228 = fld_228.value + std::max(0.0, m_dBusinessInvestmentLossOfSlips);
    fld_ws_217.Calculate();
    fld_217 = fld_ws_217.fld_217.value;
    return 0;
}

int TaxData_T1New::CalculateLine229ByWorkSheet()
{
    fld_229 = fld_ws_229_fromslip.value + fld_ws_229_other.value;
    return 0;
}

int TaxData_T1New::CalculateLine232ByWorkSheet()
{
    fld_ws_23200.Calculate();
    fld_232 = fld_ws_23200.fld_ws_23200.value;
    return 0;
}

int TaxData_T1New::CalculateLine235ByWorkSheet()
{
    DataWST1F23500 &ws = fld_ws_235;
    ws.fld_ws235_RDSP_income = fld_125.value;
    ws.fld_ws235_1 = fld_113.value;
    ws.fld_ws235_RDSP_income_repayment = fld_ws_23200.fld_ws232_RDSP_repayment.value;
    ws.fld_ws235_2 = fld_146.value;
    ws.fld_ws235_F23400 = fld_234.value;
    ws.fld_ws235_F11700 = fld_UUCB.value;
    ws.fld_ws235_F21300 = fld_213.value;
    ws.fld_ws235_20_T4AOAS = fld_ws_23200.fld_ws_232_5351_total.value;
    ws.m_dEIAddBack = fld_ws_23200.fld_ws232_RDSP_repayment.value;
    ws.m_dEIBenefits = m_dEIBenefitsToRepay;
    ws.m_dEIRepayRate = fld_ws_ei_repay_rate.value;
    ws.m_dOASAddBack = fld_ws_23200.fld_ws_232_6836.value;
    ws.m_dOASDeduction = m_dForeclosureGain;
    ws.m_bOASRecoveredOnT1136 = getMainTaxProvince() == Province::Section217;
    ws.Calculate();
    fld_235 = ws.fld_line21.value;
    return 0;
}

namespace {

// line 23300 without line 21400, which joins it only once the child care form is calculated
double deductionsWithoutChildCare(const TaxData_T1New &t1)
{
    return t1.fld_207.value + t1.fld_208.value + t1.fld_20805.value
        + t1.fld_PensionSplitDeduction.value + t1.fld_212.value + t1.fld_213.value
        + t1.fld_215.value + t1.fld_217.value + t1.fld_219.value + t1.fld_220.value
        + t1.fld_221.value + t1.fld_222.value + t1.fld_22215.value + t1.fld_223.value
        + t1.fld_22230.value + t1.fld_224.value + t1.fld_229.value + t1.fld_231.value
        + t1.fld_232.value;
}

} // namespace

int TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    CalculateLine207ByWorkSheet();
    CalculateLine212ByWorkSheet();
    CalculateLine217ByWorkSheet();
    CalculateLine229ByWorkSheet();

    resetNegative(fld_219);
    // line 22000: the deductible support payments are part of those paid (21999)
    resetNegative(fld_220);
    capAt(fld_220, fld_230.value);

    CalculateLine232ByWorkSheet();

    fld_233 = deductionsWithoutChildCare(*this);
    fld_234 = std::max(0.0, fld_150.value - fld_233.value);
    fld_236 = fld_234.value;
    return 0;
}

int TaxData_T1New::CalculateNetIncomeAfterCCT()
{
    // line 23300: total deductions
    fld_233 = deductionsWithoutChildCare(*this) + fld_214.value;
    // line 23400: net income before adjustments
    fld_234 = std::max(0.0, fld_150.value - fld_233.value);
    CalculateLine235ByWorkSheet();
    // Deductions above total income show in the unfloored amount, which line 23400 hides.
    m_dNetIncomeUnfloored = fld_150.value - fld_233.value - fld_235.value;
    // line 23600: net income
    fld_236 = std::max(0.0, fld_234.value - fld_235.value);
    fld_236_1 = fld_236.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Taxable income

int TaxData_T1New::CalculateLine249ByWorkSheet()
{
    fld_ws_24900.Calculate();
    fld_249 = fld_ws_24900.fld_ws_249_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine251ByWorkSheet()
{
    fld_ws_25100.Calculate();
    fld_251 = fld_ws_25100.fld_ws_251.value;
    return 0;
}

int TaxData_T1New::CalculateLine252ByWorkSheet()
{
    fld_ws_25200.Calculate(fld_Section31FarmLoss_LYA.value);
    fld_252 = fld_ws_25200.fld_ws_25200.value;
    return 0;
}

int TaxData_T1New::CalculateLine256ByWorkSheet()
{
    fld_ws_25600.Calculate();
    fld_256 = fld_ws_25600.fld_ws256_total.value;
    return 0;
}

bool TaxData_T1New::CalculateLine250IfEqLine14700()
{
    if (isNotPositiveAmount(fld_146.value))
        return true;
    // Net federal supplements are deducted in full while income stays under the OAS threshold.
    const double income = (fld_234.value - fld_UUCB.value - fld_125.value)
        + (fld_213.value + fld_ws_23200.fld_ws232_RDSP_repayment.value);
    return isNotPositiveAmount(income - CurrentFederalYear.oasRecoveryThreshold);
}

// The chart for line 25000: above the threshold, line 23500 beyond the OAS pension and the EI
// benefits repaid is a repayment of the supplements, which are deducted only for the rest.
double TaxData_T1New::otherPaymentsDeduction()
{
    if (CalculateLine250IfEqLine14700())
        return fld_147.value;
    const double supplementsRepaid
        = positivePart(fld_235.value - (fld_113.value + fld_ws_235.fld_ws235_8_T4E.value));
    return fld_144.value + fld_145.value + positivePart(fld_146.value - supplementsRepaid);
}

bool TaxData_T1New::line25000TakesTyping() const
{
    return isPositiveAmount(fld_147.value);
}

int TaxData_T1New::CalculateTaxableIncome()
{
    CalculateLine249ByWorkSheet();
    CalculateLine251ByWorkSheet();
    CalculateLine252ByWorkSheet();
    CalculateLine256ByWorkSheet();

    // line 25000: the chart's figure unless the person typed theirs, never more than line 14700;
    // without line 14700 an entry claims nothing and is no longer theirs
    if (line25000TakesTyping()) {
        fld_250.writeFigure(otherPaymentsDeduction(), typedMarksRecorded());
        limitTo(fld_250, fld_147.value);
    } else {
        fld_250 = 0.0;
        fld_250.setTypedByPerson(false);
    }

    // line 25300: a deceased person may apply net capital losses against other income
    if (!IsDeceased())
        capAt(fld_253, fld_127.value);
    resetNegative(fld_253);
    if (isPositiveAmount(fld_NetCapitalLoss_LYA.value))
        capAt(fld_253, fld_NetCapitalLoss_LYA.value);

    // line 25700
    fld_257 = fld_244.value + fld_249.value + fld_250.value + fld_251.value + fld_252.value
        + fld_253.value + fld_254.value + fld_255.value + fld_256.value;
    // line 26000: taxable income
    fld_260 = fld_236.value - fld_257.value;
    m_dTaxableIncomeUnfloored = m_dNetIncomeUnfloored - fld_257.value;
    resetNegative(fld_260);

    adjustSomeLossCarryforwardAmounts();
    return 0;
}

int TaxData_T1New::adjustSomeLossCarryforwardAmounts()
{
    // Unused losses of other years are claimed up to the taxable income left; the raised claims
    // lower taxable income on the driver's next pass.
    const double taxable = fld_260.value;
    if (isNotPositiveAmount(taxable))
        return 0;

    CFloatField &farmLossClaim = fld_ws_25200.fld_ws_5496;
    const double farmRoom = fld_Section31FarmLoss_LYA.value - farmLossClaim.value;
    if (isPositiveAmount(farmRoom)) {
        farmLossClaim = farmLossClaim.value + std::min(farmRoom, taxable);
        limitTo(farmLossClaim, fld_141.value);
    }

    const double capitalRoom = fld_NetCapitalLoss_LYA.value - fld_253.value;
    if (isPositiveAmount(capitalRoom)) {
        fld_253 = fld_253.value + std::min(capitalRoom, taxable);
        limitTo(fld_253, fld_127.value);
    }
    return 0;
}

double TaxData_T1New::getNetIncForAgeAmt(int)
{
    double income = m_dNetIncomeForCredits - m_dForeclosureGainForAge;
    if (IsBankrupt())
        income += fld_PostBankruptNetIncome.value;
    return std::max(0.0, income);
}

// ---------------------------------------------------------------------------------------------
// Self-employment and CPP

bool TaxData_T1New::HasSelfEmploymentIncome2(int withPartnership)
{
    if (withPartnership != 0
        && (isNonZeroAmount(fld_122.value) || isNonZeroAmount(m_dLimitedPartnerFarmingAndFishing)))
        return true;
    if (isNonZeroAmount(m_dSelfEmploymentTotal))
        return true;
    // A T3's foreign business income (box 24) is reported on line 13500, which Schedule 8 reads
    // as self-employment earnings.
    if (isNonZeroAmount(m_dT3BusinessIncome))
        return true;
    return m_nT5013BusinessCount > 0 || m_nT5013ProfessionalCount > 0 || m_nT5013FarmingCount > 0
        || m_nT5013CommissionCount > 0 || m_nT5013FishingCount > 0;
}

bool TaxData_T1New::HasSelfEmploymentIncome()
{
    return HasSelfEmploymentIncome2(1);
}

int TaxData_T1New::getSelfEmploymentIncomeForCPP(double &selfEmployment, double &partnership)
{
    selfEmployment = fld_135.value - fld_ws_PlacementAgency_Income.value + fld_137.value
        + fld_139.value + fld_141.value + fld_143.value;
    if (GetAge() > 18) {
        partnership = fld_122.value + m_dPartnershipIncomeNotForCPP;
        selfEmployment -= m_dPartnershipIncomeNotForCPP;
    } else {
        partnership = 0.0;
        selfEmployment += fld_122.value;
    }
    return 0;
}

namespace {

// The CPP election entries matter only to a pensioner of 65 to 70 with self-employment earnings.
bool cppElectionApplies(TaxData_T1New &t1)
{
    if (!t1.isCPT30AnswerNeeded() || !t1.HasSelfEmploymentIncome())
        return false;
    double selfEmployment = 0.0;
    double partnership = 0.0;
    t1.getSelfEmploymentIncomeForCPP(selfEmployment, partnership);
    return isPositiveAmount(selfEmployment + partnership);
}

} // namespace

bool TaxData_T1New::isField372Allowed(int mode)
{
    if (!cppElectionApplies(*this))
        return false;
    if (mode == 0)
        return true;
    if (mode == 2 || mode == 3)
        return m_bSelfEmploymentCPPFlag;
    return false;
}

bool TaxData_T1New::isField374Allowed(int mode)
{
    if (!cppElectionApplies(*this))
        return false;
    if (mode == 1)
        return true;
    if (mode == 2 || mode == 3)
        return m_bSelfEmploymentCPPFlag;
    return false;
}

double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss()
{
    return positivePart(fld_122.value) + positivePart(fld_135.value) + positivePart(fld_137.value)
        + positivePart(fld_139.value) + positivePart(fld_141.value) + positivePart(fld_143.value);
}

double TaxData_T1New::earnedIncomeForRrsp() const
{
    // (a)(i), (c)(i): employment income less the employment deductions of s. 8(1) other than a
    // clergy's residence and pension contributions (union and professional dues on line 21200,
    // other employment expenses on line 22900).
    const double employment = fld_101.value + fld_104.value - fld_212.value - fld_229.value;
    // (a)(ii), (c)(ii), (e)(i), (g): each business carried on alone or as an active partner,
    // its losses subtracted; line 12200 and a limited partner's farming and fishing income are
    // not earned.
    const double business = fld_135.value + fld_137.value + fld_139.value + fld_141.value
        + fld_143.value - m_dLimitedPartnerFarmingAndFishing;
    // (a)(iii), (e)(ii): rents of real property. (b): support received (line 12800); the net
    // research grants and wage earner protection payments (b) also names are on line 10400.
    // (b.1): the disability pension of the CPP or QPP (line 11410). (f): support paid (line
    // 22000).
    return employment + business + fld_126.value + fld_128.value + fld_11410.value - fld_220.value;
}

bool TaxData_T1New::IsDeceasedForEfileReporting()
{
    return fld_DOD.IsValid() && fld_DOD.value.year() >= 1900
        && fld_DOD.value.year() <= TaxYear::Next;
}

bool TaxData_T1New::isMJ()
{
    return true;
}

// ---------------------------------------------------------------------------------------------
// Federal tax on taxable income (Schedule 1, part B)

int TaxData_T1New::privCalcFedTaxRaw()
{
    CFloatField *columns[kChartColumns][4];
    for (int c = 0; c < kChartColumns; ++c) {
        columns[c][0] = &fld_33_cells.row(c + 1).amount;
        columns[c][1] = &fld_35_cells.row(c + 1).amount;
        columns[c][2] = &fld_37_cells.row(c + 1).amount;
        columns[c][3] = &fld_39_cells.row(c + 1).amount;
    }
    for (auto &column : columns) {
        for (CFloatField *cell : column)
            *cell = 0.0;
    }

    // A section 217 return is taxed on at least its Schedule A income, and Schedule C's
    // adjustment then takes back the share of the income beyond its taxable income. With no
    // taxable income it would take back the whole tax: the lines stay at the taxable income.
    if (getMainTaxProvince() == Province::Section217 && isPositiveAmount(fld_T1F260.value)
        && m_dSchATaxableIncome > fld_T1F260.value)
        fld_T1F260 = m_dSchATaxableIncome;

    const double income = fld_T1F260.value;
    fld_T1F260_1 = income;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(
        income, fld_fedtax_baseamt.value, fld_fedtax_rate.value, fld_fedtax_basetax.value);
    fld_after_baseamt = income - fld_fedtax_baseamt.value;
    fld_after_rate = fld_after_baseamt.value * fld_fedtax_rate.value;
    fld_after_basetax = fld_after_rate.value + fld_fedtax_basetax.value;

    const int column = CurrentFederalYear.bracketColumn(income);
    *columns[column][0] = income;
    *columns[column][1] = fld_after_baseamt.value;
    *columns[column][2] = fld_after_rate.value;
    *columns[column][3] = fld_after_basetax.value;
    return 0;
}

int TaxData_T1New::CalculateFedTax1stStep()
{
    privCalcFedTaxRaw();
    CalculateLine410ByWorkSheet();
    CalculateLine413ByWorkSheet();
    // line 41400: labour-sponsored funds credit, 15 % and at most 750
    fld_414 = std::min(750.0, 0.15 * fld_413.value);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Non-refundable tax credits (Schedule 1, part A)

int TaxData_T1New::CalculateLine300ByWorkSheet()
{
    // line 30000: the basic personal amount, reduced across the 29 % bracket
    const double amount = CurrentFederalYear.basicPersonalAmountFor(m_dNetIncomeForCredits);
    fld_300 = amount * div(m_dCreditDays, m_dDaysInYear, 0.0);
    return 0;
}

double TaxData_T1New::CalculateAgeAmount(bool eligible,
    double netIncome,
    int days,
    int daysInYear,
    double baseAmount,
    double threshold,
    double rate)
{
    if (!eligible)
        return 0.0;
    const double share = div(days, daysInYear, 0.0);
    const double excess = std::max(0.0, netIncome - threshold * share);
    return std::max(0.0, baseAmount * share - excess * rate);
}

int TaxData_T1New::CalculateLine301ByWorkSheet()
{
    // line 30100: the age amount, less 15 % of net income above its threshold
    const FederalYear &year = CurrentFederalYear;
    fld_ws30100.SetAgeParameter(year.ageAmount,
        year.ageThreshold,
        year.creditRate(),
        m_dResidenceDays,
        m_dPeriodDays,
        IsAgeNotUnder65(),
        getNetIncForAgeAmt(0));
    fld_ws30100.Calculate();
    fld_301 = fld_ws30100.GetResult();
    return 0;
}

int TaxData_T1New::CalculateAdoptionAmount()
{
    // line 31300: at most the year's maximum per child
    fld_313 = fld_ws58330.CalcResult(CurrentFederalYear.adoptionMaximum);
    return 0;
}

void TaxData_T1New::CalculateUsSocialSecurityExemption()
{
    // line 25600: the treaty-exempt part of US social security benefits
    const double usSocialSecurity = fld_ws_11500.fld_ws_ussec.value;
    fld_ws_25600.fld_ws256_15percentUSSecurity = fld_ws_11500.fld_ussec_50percent.IsChecked()
        ? 0.5 * usSocialSecurity
        : 0.15 * usSocialSecurity;
}

int TaxData_T1New::CalculatePensionIncomeWorksheet()
{
    CalculateLine115ByWorkSheet();
    CalculateUsSocialSecurityExemption();
    DataWST1F31400 &ws = fld_ws_31400;
    ws.fld_ws314_1 = fld_115.value;
    ws.fld_ws314_2 = fld_ws_25600.fld_ws256_foreignpension.value
        + fld_ws_25600.fld_ws256_15percentUSSecurity.value;
    ws.fld_ws314_3 = fld_ws_11500.fld_ws_115_IRA.value;
    ws.Calculate();
    return 0;
}

int TaxData_T1New::CalculateLine314ByWorkSheet()
{
    fld_ws_31400.Calculate();
    // line 31400: pension income amount, at most 2000
    fld_314 = std::min(2000.0, fld_ws_31400.fld_ws314_A.value);
    return 0;
}

int TaxData_T1New::CalculateLine316ByWorkSheet()
{
    // The driver places the day counts; before it has, there is nothing to prorate by.
    const int daysInYear = int(m_dDaysInYear);
    const double days = shouldProrateDisabilityAmount() ? m_dCreditDays : m_dPeriodDays;
    if (daysInYear > 0)
        fld_316 = fld_ws_31600.Calculate(m_bUnder18, int(days), daysInYear);
    else
        fld_316 = 0.0;
    return 0;
}

int TaxData_T1New::CalculateLine318ByWorkSheet()
{
    // line 31800: the disability amount, the child supplement and its care threshold
    const double residence = div(m_dResidenceDays, m_dDaysInYear, 0.0);
    const FederalYear &year = CurrentFederalYear;
    CWSDisabilityTransferAmtData *const transfers[]
        = {&fld_318_dep1, &fld_318_dep2, &fld_318_dep3, &fld_318_dep4, &fld_318_dep5};
    const DependantInfoStruct *deps = GetDepInfo();
    // The year's amounts for the days of residence, the same for each dependant.
    const double amount = year.disabilityAmount * residence;
    const double supplement = year.disabilitySupplement * residence;
    const double careThreshold = year.careThreshold * residence;
    double total = 0.0;
    for (CWSDisabilityTransferAmtData *transfer : transfers) {
        transfer->SetF5848Parameter(amount, supplement, careThreshold);
        int index = transfer->GetDepIndex();
        if (deps)
            deps->ValidateAndCorrectDepIndex(index);
        else
            index = 0;
        transfer->SetDepIndex(index);
        transfer->Calculate();
        total += transfer->GetResult();
    }
    fld_318 = total * div(m_dPeriodDays, m_dDaysInYear, 0.0);
    return 0;
}

double TaxData_T1New::GetMedExpForLine330(const MedicalExpenseCaps &caps)
{
    const _MedExpInfoStruct &record = m_medExpInfo;
    const bool ownAttendantUncapped = record.fld_disabled_nodisablityclaim.value != 0;
    double total = medicalExpenses(record.fld_medexp_attcare.value,
        ownAttendantUncapped,
        m_bDeceased ? caps.attendantCareAtDeath : caps.attendantCare,
        record.fld_medexp_van.value,
        record.fld_medexp_move.value,
        record.fld_medexp.value + record.fld_medexp_other.value,
        caps);
    total += medicalExpenses(record.fld_medexp_attcare_spouse.value,
        record.fld_disabled_nodisablityclaim_spouse.value != 0,
        m_bSpouseDeceased ? caps.attendantCareAtDeath : caps.attendantCare,
        record.fld_medexp_van_spouse.value,
        record.fld_medexp_move_spouse.value,
        record.fld_medexp_spouse.value + record.fld_medexp_other_spouse.value,
        caps);
    total += fld_ws_medexp_fromslip.value;

    // Own children under 18 are claimed with the taxpayer's own expenses.
    const DependantInfoStruct *deps = GetDepInfo();
    if (!deps)
        return total;
    for (int i = 0; i < record.GetDepCount(); ++i) {
        const _OneDependantInfoStru *row = deps->GetAt(i);
        if (row && row->IsInUse() && row->IsMedExpForLine330())
            total += dependantMedicalExpenses(*record.GetDep(i), ownAttendantUncapped, caps);
    }
    return total;
}

double TaxData_T1New::GetMedExpForLine331(
    double rate, double maxReduction, double perDependantMax, const MedicalExpenseCaps &caps)
{
    const DependantInfoStruct *deps = GetDepInfo();
    if (!deps)
        return 0.0;
    const _MedExpInfoStruct &record = m_medExpInfo;
    const bool attendantUncapped = record.fld_disabled_nodisablityclaim.value != 0;
    double total = 0.0;
    for (int i = 0; i < record.GetDepCount(); ++i) {
        const _OneDependantInfoStru *row = deps->GetAt(i);
        if (!row || !row->IsInUse() || row->IsMedExpForLine330())
            continue;
        const double expenses
            = dependantMedicalExpenses(*record.GetDep(i), attendantUncapped, caps);
        // Each other dependant's expenses are reduced by their own income threshold.
        double claim = std::max(0.0, expenses - std::min(maxReduction, rate * row->m_dNetIncome));
        if (isPositiveAmount(perDependantMax))
            claim = std::min(claim, perDependantMax);
        total += claim;
    }
    return total;
}

int TaxData_T1New::CalculateLine330ByWorkSheet()
{
    fld_330 = GetMedExpForLine330(FederalMedicalExpenseCaps);
    return 0;
}

int TaxData_T1New::CalculateLine331ByWorkSheet()
{
    fld_331 = GetMedExpForLine331(CurrentFederalYear.medicalRate,
        CurrentFederalYear.medicalFloor,
        0.0,
        FederalMedicalExpenseCaps);
    return 0;
}

int TaxData_T1New::CalculateField350AndField410_414()
{
    CalculateLine300ByWorkSheet();
    CalculateLine301ByWorkSheet();

    // line 30500: the caregiver amount for each infirm child under 18; the entry may only lower
    // the count
    const FederalYear &year = CurrentFederalYear;
    const double creditShare = div(m_dCreditDays, m_dDaysInYear, 0.0);
    const DependantInfoStruct *deps = GetDepInfo();
    const int infirmChildren = deps ? deps->GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) : 0;
    if (fld_ws_30499_overwrite.IsChecked())
        limitTo(fld_30499, infirmChildren);
    else
        fld_30499 = infirmChildren;
    fld_30500 = fld_30499.value * year.infirmChildAmount * creditShare;

    CalculateAdoptionAmount();
    CalculateLine316ByWorkSheet();
    CalculateLine318ByWorkSheet();

    CalculateLine330ByWorkSheet();
    resetNegative(fld_330);
    CalculateLine331ByWorkSheet();
    resetNegative(fld_331);
    // line 33200: expenses above the lesser of 3 % of net income and the floor
    fld_T1F23600_threshold = year.medicalRate * fld_T1F23600.value;
    fld_330_a = std::min(fld_T1F23600_threshold.value, year.medicalFloor);
    fld_330_b = std::max(0.0, fld_330.value - fld_330_a.value);
    fld_332 = std::max(0.0, fld_330_b.value + fld_331.value);

    resetNegative(fld_319);
    // line 37500: the year's maximum PPIP premium; premiums are never negative
    resetNegative(fld_375);
    capAt(fld_375, year.ppip.employeeMaximum);
    // line 31260: Canada employment amount
    limitTo(fld_CAN_emp_amt, year.canadaEmploymentAmount);
    fld_31220 = fld_ws_b31220.IsChecked() ? 3000.0 : 0.0;
    fld_31240 = fld_ws_b31240.IsChecked() ? 3000.0 : 0.0;
    // line 31270: home buyers' amount
    limitTo(fld_31270, 10000.0);

    fld_subtotal = fld_300.value + fld_301.value + fld_303.value + fld_30400.value + fld_30425.value
        + fld_30450.value + fld_30500.value;
    fld_from_subtotal = fld_subtotal.value;

    // line 31350: digital news subscriptions
    limitTo(fld_31350, 500.0);

    // line 32400: the transfer entered on the worksheet replaces the line, so a negative entry
    // is corrected there rather than on the line it overwrites
    resetNegative(fld_ws_32400.fld_324);
    fld_324 = fld_ws_32400.Calculate(creditShare);

    fld_after_31350 = fld_308.value + fld_308_rc269.value + fld_310.value + fld_312.value
        + fld_317.value + fld_375.value + fld_376.value + fld_378.value + fld_31220.value
        + fld_31240.value + fld_CAN_emp_amt.value + fld_31285.value + fld_31270.value
        + fld_313.value + fld_31350.value;
    fld_after_31400 = fld_subtotal.value + fld_after_31350.value + fld_314.value;
    fld_after_31800 = fld_after_31400.value + fld_316.value + fld_318.value;
    fld_after_32600
        = fld_after_31800.value + fld_319.value + fld_323.value + fld_324.value + fld_326.value;
    // line 33500: total amounts; line 33800: at the credit rate
    fld_335 = fld_after_32600.value + fld_332.value;
    fld_338 = year.creditRate() * fld_335.value;
    // line 35000: total federal non-refundable tax credits
    fld_350 = fld_338.value + fld_349.value;
    fld_350Maybe = fld_350.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Net federal tax (Schedule 1, part C)

int TaxData_T1New::CalculateLine410ByWorkSheet()
{
    // line 41000: 75 % of the first 400, 50 % of the next 350, a third above, at most 650
    double contributions = fld_409.value;
    if (contributions < 0.0) {
        fld_409 = 0.0;
        contributions = 0.0;
    }
    if (contributions > 1275.0) {
        m_f410Credit = 650.0;
        fld_410 = 650.0;
        return 0;
    }
    if (contributions > 750.0) {
        m_f410Threshold = 750.0;
        m_f410Rate = 0.3333;
        m_f410BaseCredit = 475.0;
    } else if (contributions > 400.0) {
        m_f410Threshold = 400.0;
        m_f410Rate = 0.5;
        m_f410BaseCredit = 300.0;
    } else {
        m_f410Threshold = 0.0;
        m_f410Rate = 0.75;
        m_f410BaseCredit = 0.0;
    }
    m_f410AmountAbove = contributions - m_f410Threshold.value;
    m_f410Product = m_f410AmountAbove.value * m_f410Rate.value;
    m_f410Credit = m_f410Product.value + m_f410BaseCredit.value;
    fld_410 = m_f410Credit.value;
    return 0;
}

int TaxData_T1New::CalculateLine413ByWorkSheet()
{
    fld_ws_41300.Calculate();
    fld_413 = fld_ws_41300.fld_total.value;
    return 0;
}

int TaxData_T1New::CalculateField404()
{
    fld_9 = fld_after_basetax.value;
    // line 40400: tax on taxable income plus tax on split income
    fld_40400 = fld_after_basetax.value + fld_40424.value;
    return 0;
}

int TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    // line 40425: 15.0198 % of eligible and 9.0301 % of other taxable dividends
    fld_40425 = roundMoney((fld_ws_Line120T1.value - fld_ws_Line180T1.value) * 0.150198)
        + roundMoney(fld_ws_Line180T1.value * 0.090301);
    resetNegative(fld_40427);

    const int jurisdiction = getMainTaxProvince();
    if (jurisdiction == Province::NonResident || jurisdiction == Province::Section217)
        fld_350Maybe = m_dNonResidentCredits;

    fld_b4_429 = fld_40427.value + (fld_350Maybe.value + fld_40425.value);
    // line 42900: basic federal tax
    fld_429 = std::max(0.0, fld_40400.value - fld_b4_429.value);

    // The 48 % surtax falls on income earned in no province. A province or territory resident
    // owes it only through T2203, whose own amount the driver puts here.
    const bool provinceResident = jurisdiction >= Province::First && jurisdiction <= Province::Last;
    fld_nonresi_surtax
        = provinceResident && !m_bHasT2203 ? 0.0 : NonResidentSurtax::rate * fld_429.value;
    return 0;
}

int TaxData_T1New::CalculateLoggingCreditByWorkSheet()
{
    // s. 127(1) turns on the province the logging was done in, each province's tax apart, not
    // on where the person lives.
    fld_ws_logging.placeOlderEntry(getMainTaxProvince());
    fld_ws_logging.Calculate();
    // At most 6 2/3 % of the taxable income (or taxable income earned in Canada) without the
    // deductions of lines 20800, 21400, 21500, 21900 and 22000 (s. 60(b), (c) to (c.2), (i) and
    // (v), ss. 62, 63 and 64).
    const double taxable = fld_260.value + fld_208.value + fld_214.value + fld_215.value
        + fld_219.value + fld_220.value;
    const double cap = std::max(0.0, DataWST1Logging::incomeRate * taxable);
    fld_fed_loggingcredit = std::min(fld_ws_logging.m_dCredit, cap);
    return 0;
}

int TaxData_T1New::CalculateField406()
{
    fld_nonresi_surtax_after = fld_429.value + fld_nonresi_surtax.value;
    // line 40500: federal foreign tax credit
    fld_after_40500 = std::max(0.0, fld_nonresi_surtax_after.value - fld_405.value);
    fld_after_RecapITC = fld_after_40500.value + fld_RecapITC.value;
    CalculateLoggingCreditByWorkSheet();
    // line 40600: federal tax
    fld_406 = std::max(0.0, fld_after_RecapITC.value - fld_fed_loggingcredit.value);
    return 0;
}

int TaxData_T1New::CalculateField417(bool keepPoliticalCredit)
{
    if (!keepPoliticalCredit)
        capAt(fld_410, fld_406.value);
    // line 41600: political, investment and labour-sponsored funds credits
    fld_41600 = fld_410.value + fld_412.value + fld_414.value;
    // line 41700
    fld_417 = std::max(0.0, fld_406.value - fld_41600.value);
    return 0;
}

int TaxData_T1New::CalculateFedTax()
{
    if (getMainTaxProvince() <= Province::Last)
        fld_nonresi_445 = 0.0;
    // line 42000: net federal tax
    if (m_bUseTosiFederalTax) {
        fld_fedtax = m_dTosiFederalTax + fld_418.value;
    } else {
        fld_nonresi_445_after = std::max(0.0, fld_417.value - fld_nonresi_445.value);
        fld_fedtax = fld_nonresi_445_after.value + fld_41500.value + fld_418.value;
    }
    return 0;
}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed()
{
    return isPositiveAmount(fld_429.value);
}

// ---------------------------------------------------------------------------------------------
// Refund or balance owing

int TaxData_T1New::CalculateBeforeLine437()
{
    // line 42200: social benefits repayment
    fld_422 = fld_235.value;
    // line 43500: total payable
    double payable
        = fld_420.value + fld_421.value + fld_42120.value + fld_235.value + fld_428.value;
    if (getMainTaxProvince() == Province::YT)
        payable += fld_432.value;
    fld_435 = std::max(0.0, payable);
    fld_435_1 = fld_435.value;
    CalculateLine452ByWorkSheet();
    return 0;
}

int TaxData_T1New::CalculateLine437ByWorkSheet()
{
    fld_ws_43700.Calculate();
    // line 43700: total income tax deducted
    fld_437 = std::max(0.0, fld_ws_43700.fld_ws437.value);
    return 0;
}

int TaxData_T1New::CalculateLine440ByWorkSheet()
{
    // line 44000: a resident of Quebec on December 31 without T2203 takes it on all of the basic
    // federal tax (line 42900); any other return only through T2203's Quebec share.
    fld_440
        = getMainTaxProvince() == Province::QC ? QuebecAbatement::refundable(fld_429.value) : 0.0;
    return 0;
}

int TaxData_T1New::CalculateLine452ByWorkSheet()
{
    // Earned income counts only the lines with earnings; losses add nothing.
    double earned = positivePart(fld_135.value) + positivePart(fld_137.value)
        + positivePart(fld_139.value) + positivePart(fld_141.value) + positivePart(fld_143.value);
    earned += positivePart(fld_101.value + fld_104.value
        - fld_ws_10400.fld_ws_104_fromslip_wagelossrep.value
        - (fld_207.value + fld_212.value + fld_229.value + fld_231.value));

    DataWST1F45200 &ws = fld_ws45200;
    ws.fld_ws452_1 = std::max(0.0, m_dNetIncomeForCredits - m_dForeclosureGain);
    if (HasSpouse())
        ws.fld_ws452_2
            = std::max(0.0, m_dSpouseNetIncomeForCredits - fld_ws_spouseinc.fld_5230.value);
    else
        ws.fld_ws452_2 = 0.0;
    ws.fld_ws452_UCCB_total = fld_UUCB.value + fld_SpouseUUCB.value;
    ws.fld_ws452_RDSP_income = fld_125.value + fld_spouse_RDSP_income.value;
    ws.fld_UCCBRepayment = fld_213.value + fld_SpouseUCCBRepayment.value;
    ws.fld_RDSPRepayment
        = fld_ws_23200.fld_ws232_RDSP_repayment.value + fld_spouse_RDSP_repayment.value;

    // line 45200: only with the year's minimum of earned income
    if (earned > CurrentFederalYear.medicalSupplementEarnedIncome - kAmountTolerance) {
        ws.fld_F33200 = fld_332.value;
        ws.fld_F21500 = fld_215.value;
        ws.Calculate();
        fld_452 = std::max(0.0, ws.fld_F45200.value);
    } else {
        ws.fld_F33200 = 0.0;
        ws.fld_F21500 = 0.0;
        ws.Calculate();
        fld_452 = 0.0;
    }
    // The worksheet of one the rules refuse shows the 0 the line gives; the balance keeps the
    // amount worked to say why.
    if (!ws.fld_F45200.IsZero()
        && !RefundableCreditRules::mayClaim(
            RefundableCreditRules::Credit::MedicalExpenseSupplement, refundableCreditClaimant()))
        ws.fld_F45200 = 0.0;
    return 0;
}

bool TaxData_T1New::enteredDuringTheYear() const
{
    return inTheTaxYear(fld_DOEntry) && fld_DOEntry.value != QDate(TaxYear::Current, 1, 1);
}

ReturnKind TaxData_T1New::returnKind(ENUMTYPE_PROVINCE jurisdiction) const
{
    // Line 17700's third and fourth answers; a section 216 or 217 return is a non-resident's.
    const bool deemedResident
        = jurisdiction == Province::NonResident && (fld_177.value == 2 || fld_177.value == 3);
    const bool leftDuringTheYear = inTheTaxYear(fld_DODepart);
    return ReturnKinds::kindOf(
        jurisdiction, deemedResident, enteredDuringTheYear(), leftDuringTheYear);
}

RefundableCreditRules::Claimant TaxData_T1New::refundableCreditClaimant() const
{
    return refundableCreditClaimant(getMainTaxProvince());
}

RefundableCreditRules::Claimant TaxData_T1New::refundableCreditClaimant(
    ENUMTYPE_PROVINCE jurisdiction) const
{
    RefundableCreditRules::Claimant claimant;
    claimant.kind = returnKind(jurisdiction);
    claimant.ageAtYearEnd = GetAge();
    claimant.jurisdiction = jurisdiction;
    claimant.bankrupt = IsBankrupt();
    return claimant;
}

namespace {

// Each refundable line the rules decide, in the order of RefundableCreditRules::Credit.
struct ClaimedLine
{
    RefundableCreditRules::Credit credit;
    CFloatField TaxData_T1New::*line;
    // Where the credit is refused no form works the line out again: only the person or a file
    // gives it, so once refused it stays 0 and nothing else would say why.
    bool givenOnly = false;
};
using Credit = RefundableCreditRules::Credit;
constexpr std::array<ClaimedLine, RefundableCreditRules::Credits> kClaimedLines {{
    {Credit::QuebecAbatement, &TaxData_T1New::fld_440},
    // Yukon's YT432 works it out, on a Yukon return alone.
    {Credit::FirstNationsAbatement, &TaxData_T1New::fld_441, true},
    {Credit::CppOverpayment, &TaxData_T1New::fld_448},
    {Credit::EiOverpayment, &TaxData_T1New::fld_450},
    {Credit::MedicalExpenseSupplement, &TaxData_T1New::fld_452},
    {Credit::WorkersBenefit, &TaxData_T1New::fld_453},
    {Credit::TrainingCredit, &TaxData_T1New::fld_45350},
    {Credit::HomeRenovation, &TaxData_T1New::fld_45355},
    {Credit::InvestmentTaxCredit, &TaxData_T1New::fld_454},
    {Credit::TrustTaxCredit, &TaxData_T1New::fld_456},
    {Credit::GstHstRebate, &TaxData_T1New::fld_457},
    {Credit::EducatorSupplies, &TaxData_T1New::fld_469},
    {Credit::JournalismLabour, &TaxData_T1New::fld_47555},
    {Credit::FuelChargeFarmers, &TaxData_T1New::fld_47556},
    {Credit::AirQuality, &TaxData_T1New::fld_47557},
    {Credit::Instalments, &TaxData_T1New::fld_476},
    {Credit::ProvincialCredits, &TaxData_T1New::fld_479},
}};

constexpr bool coversEveryCredit()
{
    for (std::size_t i = 0; i < kClaimedLines.size(); ++i) {
        if (static_cast<std::size_t>(kClaimedLines[i].credit) != i || !kClaimedLines[i].line)
            return false;
    }
    return true;
}
// A credit added to the rules without its line here would never be refused.
static_assert(coversEveryCredit(), "every refundable credit has its T1 line, in order");

} // namespace

void TaxData_T1New::beginCalculation()
{
    // A line only given is 0 once refused: its refusal stands while the credit stays refused
    // (keepClaimableCredits takes it back once the credit may be claimed).
    m_creditsRefused.erase(
        std::remove_if(m_creditsRefused.begin(),
            m_creditsRefused.end(),
            [](RefundableCreditRules::Credit credit) {
                return !kClaimedLines[static_cast<std::size_t>(credit)].givenOnly;
            }),
        m_creditsRefused.end());
}

CString TaxData_T1New::lineRefused(RefundableCreditRules::Credit credit, int formLine) const
{
    if (std::find(m_creditsRefused.begin(), m_creditsRefused.end(), credit)
        == m_creditsRefused.end())
        return CString();
    return RefundableCreditRules::whyNot(credit, refundableCreditClaimant(), formLine);
}

CString TaxData_T1New::refusedLine() const
{
    // Line 21 of the worksheet, the supplement: the paper prints the sentence beside it, and
    // the T1 prints no nil line 45200.
    constexpr int supplementLine = 21;
    return lineRefused(RefundableCreditRules::Credit::MedicalExpenseSupplement, supplementLine);
}

QStringList TaxData_T1New::printedNotes() const
{
    QStringList notes = CTaxData_Form::printedNotes();
    for (RefundableCreditRules::Credit credit : m_creditsRefused) {
        if (credit == RefundableCreditRules::Credit::MedicalExpenseSupplement)
            continue;
        notes << RefusedLineNote::printed(lineRefused(credit).toQString(),
            RefusedLineNote::nameOf(RefundableCreditRules::rule(credit).line));
    }
    return notes;
}

void TaxData_T1New::keepClaimableCredits()
{
    const std::bitset<RefundableCreditRules::Credits> claimable
        = RefundableCreditRules::claimable(refundableCreditClaimant());
    // Looked up only where a credit stands refused: on most returns none does.
    const auto refusal = [this](RefundableCreditRules::Credit credit) {
        return m_creditsRefused.empty()
            ? m_creditsRefused.end()
            : std::find(m_creditsRefused.begin(), m_creditsRefused.end(), credit);
    };
    for (const ClaimedLine &claimed : kClaimedLines) {
        if (claimable[static_cast<std::size_t>(claimed.credit)]) {
            const auto refused = refusal(claimed.credit);
            if (refused != m_creditsRefused.end())
                m_creditsRefused.erase(refused);
            continue;
        }
        CFloatField &line = this->*claimed.line;
        if (isPositiveAmount(line.value) && refusal(claimed.credit) == m_creditsRefused.end())
            m_creditsRefused.push_back(claimed.credit);
        if (line.value != 0.0)
            line = 0.0;
    }
}

int TaxData_T1New::CalculateBalance()
{
    CalculateLine437ByWorkSheet();

    // line 46900: 25 % of at most 1000 of eligible educator supplies
    if (fld_468.value > 1000.0) {
        fld_468 = 1000.0;
        fld_469 = 250.0;
    } else {
        fld_469 = 0.25 * fld_468.value;
    }

    resetNegative(fld_476);
    keepClaimableCredits();

    // line 48200: total credits, by the kind of return
    const int jurisdiction = getMainTaxProvince();
    if (jurisdiction > Province::Last || jurisdiction == Province::QC) {
        // A negative transfer would add to the credits.
        resetNegative(fld_438);
        fld_After438 = std::max(0.0, fld_437.value - fld_438.value);
        fld_451 = std::max(0.0, fld_450.value - fld_450_after.value);
        fld_482 = fld_After438.value + fld_440.value + fld_448.value + fld_451.value + fld_452.value
            + fld_453.value + fld_45350.value + fld_45355.value + fld_454.value + fld_456.value
            + fld_457.value + fld_469.value + fld_47555.value + fld_47556.value + fld_47557.value
            + fld_476.value;
    } else {
        fld_438 = 0.0;
        fld_After438 = 0.0;
        fld_451 = 0.0;
        fld_482 = fld_437.value + fld_440.value + fld_441.value + fld_448.value + fld_450.value
            + fld_452.value + fld_453.value + fld_45350.value + fld_45355.value + fld_454.value
            + fld_456.value + fld_457.value + fld_469.value + fld_47555.value + fld_47556.value
            + fld_47557.value + fld_476.value + fld_479.value;
    }

    // line 48300: balance; a refund smaller than the tolerance is no refund
    fld_483 = fld_435.value - fld_482.value;
    if (isNotNegativeAmount(fld_483.value)) {
        fld_485 = fld_483.value;
        fld_484 = 0.0;
        fld_465 = 0.0;
        fld_466 = 0.0;
        return 0;
    }
    fld_485 = 0.0;
    fld_484 = -fld_483.value;
    if (jurisdiction == Province::ON) {
        // line 46500: the Ontario opportunities fund donation comes out of the refund
        limitTo(fld_465, fld_484.value);
        fld_466 = fld_484.value - fld_465.value;
    } else {
        fld_465 = 0.0;
        fld_466 = 0.0;
    }
    return 0;
}

// Validation, warnings and the barcode lines.

namespace {

bool isBlank(const CStringField &field)
{
    return field.IsEmptyIfRemoveBlank();
}

// A question of a button group keeps -1 until it is answered.
bool isUnanswered(const CIntField &field)
{
    return field.value < 0;
}

// The year of a date field, 0 when it holds no date.
// A date entered for the tax year; -1 is how an unset year comes back from some pages.
bool isOutsideTaxYear(const CDateField &field)
{
    const int year = yearOf(field);
    return field.IsValid() && year != TaxYear::Current && year != -1;
}

const char *const kNoSIN = "000000000";

// The message for a page-1 question left unanswered: the question in the page's own words.
CString answerOnPage1(const QString &question)
{
    return QStringLiteral("Answer the question \"%1\" on page 1 of the T1.").arg(question);
}

} // namespace

// One list in the order of the T1's pages (identification, income, deductions, then Schedule 1
// and the refund lines), so the messages read in the order the filer meets the boxes. It stays
// one function: the checks share the main jurisdiction, the age and the running count, and the
// Schedule 1 count is added at its place in the list.
int TaxData_T1New::Validate(unsigned char purpose, std::list<CString> &messages)
{
    int count = 0;
    auto add = [&](const CString &text) {
        messages.push_back(text);
        ++count;
    };
    const ENUMTYPE_PROVINCE mainProvince = getMainTaxProvince();

    // Identification (page 1)
    if (isBlank(fld_LastName))
        add("Please enter the firstname and lastname.");
    if (!CheckName(fld_FirstName.value) || !CheckName(fld_LastName.value))
        add("Please correct the tax payer's name. Name should start and end with an alpha "
            "character; no '.', '/', '&' etc.");
    if (fld_m_bMarritalChange.IsChecked() && yearOf(fld_ws_maritalchg_date) != TaxYear::Current)
        add("Marital change date should be in the tax year.");
    // Only the length is judged: the access code itself never goes into a message.
    if ((purpose & Purpose::Netfile) && !isBlank(fld_nac) && fld_nac.value.GetLength() != 8)
        add("NetFile access code should be 8 characters.");
    if (isBlank(fld_Addr) && isBlank(fld_LargerPOBox) && isBlank(fld_Addr_RR))
        add("Please enter street address, RR, and/or P.O. Box on page 1.");
    if (isBlank(fld_LargerCity))
        add("City name in mailing address is empty.");
    // A mailing address outside North America has a phone number of its own country.
    const bool overseas = fld_bUseForeignAddr.IsChecked()
        && isAlphabeticStr(fld_CountryCode3.value, 3)
        && fld_CountryCode3.value.CompareNoCase("CAN") != 0
        && fld_CountryCode3.value.CompareNoCase("USA") != 0;
    if (ChkPhoneStrHasSomething(fld_Phone.value)) {
        if (overseas) {
            if (!CheckInternationalPhone(fld_Phone.value))
                add("Phone number on page 1 is invalid: a number outside Canada and the United "
                    "States begins with + and the country code, 8 to 15 digits in all.");
        } else if (!CheckPhoneFlatEditNumber(fld_Phone.value, true)) {
            add("Phone number on page 1 is invalid.");
        } else if (GetRawPhoneStr(fld_Phone.value, true).Left(1) == "0") {
            add("Area code in phone number on page 1 is invalid.");
        }
    }
    if (mainProvince == Province::BC) {
        if (isUnanswered(fld_iIsBCNisga))
            add(answerOnPage1(QStringLiteral("Did you reside on Nisga'a Lands on Dec. 31, %1?")
                                  .arg(TaxYear::Current)));
        if (fld_iIsBCNisga.value == 0 && isUnanswered(fld_iCitizenBCNisga))
            add(answerOnPage1(QStringLiteral("If yes, are you a citizen of the Nisga'a Nation?")));
    }
    if (mainProvince == Province::NL && isUnanswered(fld_iLivingInInuit))
        add(answerOnPage1(QStringLiteral("Did you reside in the Inuit communities of Rigolet, "
                                         "Nain, Hopedale, Makkovik, or Postville, or on Labrador "
                                         "Inuit Lands, on December 31, %1?")
                              .arg(TaxYear::Current)));
    if (mainProvince == Province::NT) {
        if (isUnanswered(fld_iTlicho) && isUnanswered(fld_iDeline)) {
            add(answerOnPage1(QStringLiteral("Did you reside on Tłı̨chǫ lands or within a "
                                             "Tłı̨chǫ community on December 31, %1?")
                                  .arg(TaxYear::Current)));
            add(answerOnPage1(QStringLiteral("Did you reside on Délı̨nę Settlement Lands or in the "
                                             "Community of Délı̨nę on December 31, %1?")
                                  .arg(TaxYear::Current)));
        } else if (fld_iDeline.value == 0 && fld_iDelineCitizen.value < 0) {
            add(answerOnPage1(QStringLiteral("If yes, are you a Délı̨nę First Nation (DFN) Citizen "
                                             "represented by the Délı̨nę Got'ı̨nę Government?")));
        }
    }
    if (mainProvince == Province::YT) {
        if (isUnanswered(fld_iIsYTFirstNation))
            add(answerOnPage1(QStringLiteral("Did you reside within the Settlement Land of a "
                                             "Self-Governing Yukon First Nation on Dec. 31, %1?")
                                  .arg(TaxYear::Current)));
        if (fld_iIsYTFirstNation.value == YukonSettlementLandNo && fld_iFirstNation.value > 0)
            add("A First Nation Name is chosen on page 1 of T1 though you answered No to residing "
                "on the Settlement Land of a Self-Governing First Nation: remove the name or "
                "answer Yes.");
        if (fld_iIsYTFirstNation.value == 0) {
            if (fld_iFirstNation.value == 0)
                add("Please specify First Nation Name on page 1 of T1.");
            if (fld_iCitizenSelfGov.value != 0 && fld_iCitizenSelfGov.value != 1)
                add(answerOnPage1(QStringLiteral("B) Are you a citizen of the Self-Governing First "
                                                 "Nation identified in A)?")));
        }
    }
    if (fld_DateOfMove.IsValid()) {
        const int year = fld_DateOfMove.value.year();
        if (year < TaxYear::Current
            || (year > TaxYear::Current && fld_DateOfMove.value > Clock::today()))
            add("The date of move is not valid.");
    }
    if (fld_iHomeAddrSameAsMailAddr.value == 1 && fld_iProvOtherThanMailAddr.value < 1)
        add("Choose a province if residence province is not same as mailing province.");
    CString numberFault;
    if (!CheckIdentificationNumber(fld_SinNum.value, &numberFault))
        add("The SIN, TTN or ITN on page 1 is not valid: " + numberFault + ".");
    if (fld_nMaritalStatus.value < 0)
        add(CString::asprintf("Please answer %s.", "the marital status in tax year"));
    if (m_bSpouseRelated) {
        if (!CheckSpouseName(fld_FirstNameOfSpouse.value))
            add("Please correct the spouse's name. Name should start and end with an alpha "
                "character; no '.', '/', '&', etc.");
        // The spouse may have no number yet: the placeholder of nine zeros is accepted for them.
        if (isBlank(fld_SinNumOfSpouse)
            || (fld_SinNumOfSpouse.value.CompareNoCase(kNoSIN) != 0
                && !CheckIdentificationNumber(fld_SinNumOfSpouse.value)))
            add("Spouse's or common-law partner's S.I.N. is not valid.");
        if (fld_SinNum.value.CompareNoCase(fld_SinNumOfSpouse.value) == 0)
            add("Your spouse or common-law partner cannot have the same SIN number as yours.");
    }
    const int age = GetAge();
    if (age < 0 || age > 129)
        add("Your birthdate is invalid.");
    if (m_bSpouseRelated) {
        const int spouseAge = GetSpouseAge();
        if (spouseAge < 0 || spouseAge > 129)
            add("Spouse birthdate is invalid.");
        const DataWST1SpouseInc &spouse = fld_ws_spouseinc;
        if (amountExceeds(
                spouse.fld_SpouseIncomeLine260.value, spouse.fld_SpouseIncomeLine236.value))
            add("Spouse's taxable income can not be greater than his/her net income.");
        if (IsImmigrant()
            && amountsDiffer(spouse.fld_5263.value + spouse.fld_5267.value,
                spouse.fld_SpouseIncomeLine236.value))
            add("The sum of field 52630 and 52670 of spouse's income must equal spouse's net "
                "income in spouse's income support dialog.");
    }
    if (fld_bUseForeignAddr.IsChecked()) {
        if (!isAlphabeticStr(fld_CountryCode3.value, 3))
            add("Country code should have 3 characters.");
        if (fld_CountryCode3.value.CompareNoCase("CAN") == 0)
            add("Country code should not be 'CAN'.");
        if (fld_CountryCode3.value.CompareNoCase("USA") == 0
            && !isAlphabeticStr(fld_USAStateCode2.value, 2))
            add("USA state code should be 2 characters.");
    }
    if (!CheckAddrCO(fld_AddrCareOf.value))
        add("CareOf field in mailing address is invalid.");
    if (!CheckAddress(fld_Addr.value))
        add("Mailing address must begin/end by an alphabetic letter or digit, please remove "
            "special character(s).");
    if (!CheckAddress(fld_LargerPOBox.value))
        add("P.O. Box in mailing address is invalid.");
    if (!CheckAddress(fld_Addr_RR.value))
        add("RR field in mailing address is invalid.");
    if (!CheckCityName(fld_LargerCity.value))
        add("City name in mailing address is invalid.");
    if (isUnanswered(fld_nLanguage))
        add("Select your language preference on page 1.");
    if (!isBlank(fld_TPEmail) && !checkEmail(fld_TPEmail.value))
        add("Tax payer's email address on page 1 is not valid.");
    // A non-resident's page asks these two only of deemed residents (line 17700 answers 2 and
    // 3); a resident's page asks them of everyone.
    const bool residentInCanada = ReturnKinds::residentInCanada(returnKind(fld_iTaxProv.value));
    if (residentInCanada && isUnanswered(fld_nForeignProperty))
        add("Answer the foreign property status on page 1.");
    if (residentInCanada && isUnanswered(fld_m_iSameNameAddrAsLastYear))
        add(answerOnPage1(QStringLiteral("Does CRA have your current name, address, phone, and "
                                         "direct deposit information?")));
    // A death recorded early in the next year still belongs to this year's return filed by the
    // estate.
    if (fld_DOD.IsValid() && yearOf(fld_DOD) != TaxYear::Current
        && yearOf(fld_DOD) != TaxYear::Next)
        add(CString::asprintf("The %s is not entered as in the tax year.", "date of Death"));
    if (isOutsideTaxYear(fld_DOEntry) || isOutsideTaxYear(fld_DODepart))
        add(CString::asprintf(
            "The %s is not entered as in the tax year.", "date of Entry or Departure"));
    if (CanClaimSpouse() && isOutsideTaxYear(fld_SpouseDOEntry))
        add(CString::asprintf(
            "The %s is not entered as in the tax year.", "date of Spouse's Entry"));
    if (fld_iTaxProv.value > Province::Last && fld_177.value < 0)
        add("Answer \"Information about your residency status\" on page 1 of the T1: tick the "
            "line 17700 box that says whether you were a non-resident, a deemed non-resident or "
            "a deemed resident of Canada.");
    // The section 217 election is a non-resident's: a deemed resident owes no Part XIII tax to
    // elect on. The return stays the one chosen, and the answer that contradicts it is told.
    if (fld_iTaxProv.value == Province::Section217 && (fld_177.value == 2 || fld_177.value == 3))
        add("Line 17700 of \"Information about your residency status\" on page 1 of the T1 says "
            "you were a deemed resident of Canada, but only a non-resident files a section 217 "
            "return. Tick that you were a non-resident or a deemed non-resident of Canada; if you "
            "were a deemed resident, change the return to a non-resident's return instead.");

    // Income (page 2)
    const int months = wholeCount(fld_ws_5540.value + fld_ws_5555.value + 0.0005);
    if (amountExceeds(fld_102.value, fld_101.value))
        add("Field 10120 cannot be greater than field 10100.");
    if (isNonZeroAmount(fld_113.value) && !IsAgeNotUnder65())
        add("Line 11300 is old age security (OAS) income. Tax payer under age 65 should NOT "
            "receive OAS. Please remove T4A(OAS) slips from tax return.");
    if ((isPositiveAmount(fld_ws_5555.value) && isZeroAmount(fld_11410.value))
        || (isZeroAmount(fld_ws_5555.value) && isPositiveAmount(fld_11410.value) && months <= 11))
        add("Please enter both the disability benefit and the number of months for disability "
            "benefit in T4A(P) slip.");
    if ((isPositiveAmount(fld_ws_5540.value) && isZeroAmount(fld_ws_5566.value))
        || (isZeroAmount(fld_ws_5540.value) && isPositiveAmount(fld_ws_5566.value) && months <= 11))
        add("Please enter both the retirement benefit and the number of months for retirement "
            "benefit in T4A(P) slip.");
    if (amountExceeds(fld_ws_5566.value, fld_114.value))
        add("Retirement benefit included in field 11400 cannot be greater than field 11400 of "
            "T1.");
    if (amountExceeds(fld_11410.value, fld_114.value))
        add("Field 15200 cannot be greater than field 11400 of T1.");
    if (months > 12)
        add("Total months for disability and retirement benefit from T4A(P) slip can NOT exceed "
            "12.");
    if (isPositiveAmount(fld_SpouseUUCB.value) && isPositiveAmount(fld_UUCB.value))
        add("Universal Child Care Benefit can only be claimed by the one with lower net income in "
            "the family. You reported UCCB benefit from your spouse on page 1 of T1, also from "
            "line 117 on page 2 of T1.");
    if (isPositiveAmount(fld_185.value) && isPositiveAmount(fld_UUCB.value))
        add("Field 11701 cannot be claimed when UCCB amount is claimed in field 11700.");
    if (isPositiveAmount(fld_185.value) && HasSpouse())
        add("Field 11701 can not be claimed when marital status is married or common-law for the "
            "tax year.");
    if (amountExceeds(fld_11905.value, fld_119.value))
        add(CString::asprintf("%s cannot be greater than %s.", "Field 11905", "field 11900"));
    if (isNonZeroAmount(fld_122.value)) {
        if (!fld_ws_12200.fld_review_122.IsChecked())
            add("Please review the supporting fields for line 12200, check the review checkbox.");
        if (fld_ws_12200.fld_5330.value != 0 && fld_ws_12200.fld_5330.value != 1)
            add("Answer the question \"Partnership is a tax shelter or from an inactive "
                "business?\" in the worksheet of line 12200, on page 2 of the T1.");
    }
    if (isZeroAmount(fld_122.value) && isZeroAmount(fld_126.value)
        && isNonZeroAmount(m_dCode53540Amount))
        add("Field 53540 (Limited partnership loss carry forward) requires an entry in line 12200 "
            "or 12600 of T1.");
    if (fld_ws141_farmincome_section31.IsChecked()) {
        if (isPositiveAmount(fld_141.value))
            add("Please enter a negative amount to claim a farm loss.");
        if (isNotPositiveAmount(fld_141.value) && fld_141.value < m_dFarmingIncomeTotal)
            add("Please enter a loss less than the actual farm loss.");
    }
    if (isNonZeroAmount(fld_146.value) && age <= 59)
        add("Tax payer under age 60 should not have an amount at field 14600.");

    // Deductions and tax deducted (pages 3 and 4)
    const int pensionTransfers = int(isNonZeroAmount(fld_ws_207.fld_ws_207_RC267.value))
        + int(isNonZeroAmount(fld_ws_207.fld_ws_207_RC268.value))
        + int(isNonZeroAmount(fld_ws_207.fld_ws_207_RC269.value));
    if (pensionTransfers >= 2)
        add("Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed.");
    if (isZeroAmount(fld_ws_217.fld_228.value) && isNonZeroAmount(fld_217.value))
        add("Field 21700 cannot be greater than field 21699 in T1.");
    if (amountExceeds(fld_ws_23200.fld_ws_232_6765.value, fld_232.value))
        add("The supporting field Statement of Tax Shelter Loss or Deduction for field 23200 in "
            "T1 cannot be greater than field 23200.");
    if (amountExceeds(fld_ws_23200.fld_ws_232_5337.value, fld_232.value))
        add("Supporting field CCA on films and/or video tapes for field 23200 in T1 cannot be "
            "greater than field 23200.");
    // The calculation already caps line 25000 at line 14700; kept for a return not yet calculated.
    if (amountExceeds(fld_250.value, fld_147.value))
        add("Field 25000 in T1 cannot be greater than the total of fields 14400, 14500, and 14600 "
            "of T1.");
    const double restrictedFarmLoss = fld_ws_25200.fld_ws_5496.value;
    if ((isNonZeroAmount(restrictedFarmLoss) && isNegativeAmount(fld_141.value))
        || (isPositiveAmount(restrictedFarmLoss)
            && amountExceeds(restrictedFarmLoss, fld_141.value)))
        add("Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, "
            "and the net farming income cannot be less than the restricted farm loss.");
    if (isPositiveAmount(fld_Section31FarmLoss_LYA.value)
        && amountExceeds(restrictedFarmLoss, fld_Section31FarmLoss_LYA.value))
        add("The carryforward amount of section 31 farming loss, entered in field 25200, exceeds "
            "the max entered in Last Year Amount wizard.");
    if (isNonZeroAmount(fld_ws_43700.fld_ws_5349.value)
        != isNonZeroAmount(fld_ws_43700.fld_ws_5350.value))
        add("In the supporting fields for field 43700 of T1, Quebec tax deducted and Income on "
            "which Quebec tax was withheld should be claimed at the same time.");
    if (amountExceeds(fld_217.value, fld_ws_217.fld_228.value))
        add("Field 21700 cannot be greater than field 21699.");
    if (amountExceeds(fld_220.value, fld_230.value))
        add("Field 22000 cannot be greater than field 21999.");
    if (amountExceeds(fld_244.value, fld_101.value))
        add("Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1.");
    // The calculation already caps line 25300; kept for a return not yet calculated.
    if (amountExceeds(fld_253.value, fld_127.value) && !IsDeceased())
        add("Field 253 can NOT be greater than field 127 on page 2 of T1.");

    count += ValidateFromSch1(purpose, messages);

    if (mainProvince == Province::BC && amountExceeds(fld_ws_5308.value, fld_ws_5335.value))
        add("BC logging tax cannot be greater than BC logging income, please revise the amount in "
            "supporting-field-dialog for logging credit on page 2 of Schedule 1.");
    if (amountExceeds(fld_468.value, 1000.0))
        add("Educator supply amount at field 468 exceeds the maximum amount.");
    if (IsBankrupt()) {
        if (isPositiveAmount(fld_448.value))
            add("Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on last page "
                "of T1.");
        if (isPositiveAmount(fld_450.value))
            add("Pre-bankrupt tax return cannot claim EI overpayment at filed 45000 on last page "
                "of "
                "T1.");
        if (isPositiveAmount(fld_452.value))
            add("Pre-bankrupt tax return cannot claim refundable medical expense supplement at "
                "field 452 on page 4 of T1.");
    }
    return count;
}

int TaxData_T1New::ValidateFromSch1(unsigned char, std::list<CString> &messages)
{
    int count = 0;
    auto add = [&](const CString &text) {
        messages.push_back(text);
        ++count;
    };

    if (isNonZeroAmount(fld_303.value) && isNonZeroAmount(fld_30400.value))
        add("Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.");
    if (amountExceeds(fld_30499.value, 22.0))
        add("Field 30499 cannot be greater than 22.");
    if (isNonZeroAmount(fld_31220.value) && isNonZeroAmount(fld_31240.value))
        add("Field 31220 and 31240 cannot be claimed at the same time.");
    if (isNonZeroAmount(fld_10105.value)
        && (isNonZeroAmount(fld_31220.value) || isNonZeroAmount(fld_31240.value)))
        add("Field 10105 is claimed, so you cannot claim field 31220 or 31240.");
    // Only the first three transfer worksheets are shown side by side on the page.
    const int dep1 = fld_318_dep1.GetDepIndex();
    const int dep2 = fld_318_dep2.GetDepIndex();
    const int dep3 = fld_318_dep3.GetDepIndex();
    if ((dep1 > 0 && (dep1 == dep2 || dep1 == dep3)) || (dep2 > 0 && dep2 == dep3))
        add(CString::asprintf(
            "A dependant is claimed twice for %s, please correct it.", "field 31800"));
    if (m_medExpInfo.fld_disabled_nodisablityclaim.value != 0
        && amountExceeds(m_medExpInfo.fld_medexp_attcare.value, 10000.0)
        && fld_ws_31600.fld_ws316_claim.IsChecked())
        add("Disability amount can not be claimed since tax payer chose to claim more than "
            "$10,000 in attendant care cost.");
    const DataWST1Logging &logging = fld_ws_logging;
    if (amountExceeds(logging.fld_loggingtax.value, logging.fld_loggingincome.value))
        add("Logging tax can NOT be greater than logging income. Please correct the amount in "
            "supporting fields dialog below line 40600.");
    if (amountExceeds(logging.fld_logging_qc_tax.value, logging.fld_logging_qc_income.value))
        add("Logging tax can NOT be greater than logging income. Please correct the amount in "
            "supporting fields dialog following line 40600 in Schedule 1.");
    return count;
}

void TaxData_T1New::Warning(std::list<CString> &messages)
{
    if (isBlank(fld_FirstName))
        messages.push_back("Please confirm that tax payer has no first name.");
    if (IsDeceased()) {
        CString name;
        ConstructFullName(name);
        const CString died = GetDateStr(fld_DOD.value, 2);
        messages.push_back(CString::asprintf("Please confirm this return is for a deceased. Tax "
                                             "payer's name is [%s], and date of death is [%s].",
            name.toUtf8().constData(),
            died.toUtf8().constData()));
    }
    if (isNonZeroAmount(fld_130.value))
        messages.push_back(
            "Please confirm field 13000 may contain a recovery of exploration and development "
            "expenses (line 12 of Form T936) or other property income (line 11 of Form T936). If "
            "so, They are reported properly in form T936.");
    if (isNonZeroAmount(fld_232.value))
        messages.push_back(CString::asprintf(
            "There is an entry at line 23200. Please note that if any portion of the amount at "
            "line 23200 includes a deduction for Federal COVID-19 benefits received in a prior "
            "year and repaid in %d, the total amount of Federal COVID-19 benefits repaid in %d "
            "can only be claimed as a deduction on tax payer's %d tax return. No amount can be "
            "claimed on the return for the year in which the Federal COVID-19 benefits were "
            "received.",
            TaxYear::Current,
            TaxYear::Current,
            TaxYear::Current));
    partYearCreditWords(messages);
    WarningFromSch1(messages);
    for (RefundableCreditRules::Credit credit : m_creditsRefused)
        messages.push_back(lineRefused(credit));
    if (amountExceeds(fld_448.value, 749.99) || amountExceeds(fld_450.value, 749.99))
        messages.push_back("T1 Field 44800/45000 is greater than $750, please verify T4 slip's "
                           "amounts are correctly entered.");
}

int TaxData_T1New::WarningFromSch1(std::list<CString> &messages)
{
    if (m_medExpInfo.fld_disabled_nodisablityclaim.value == 0)
        return 0;
    messages.push_back("Please confirm that you are claiming attendant care amount over "
                       "federal/provincial limit and you are eligible to do so according to CRA "
                       "tax regulation.");
    return 1;
}

// The T1's codes, nearly in line order with Schedule 1's at its place, each beside the condition
// that decides it. It stays one list so it can be read top to bottom against the return's lines;
// cut into pieces it would only be split, each piece asking for the main jurisdiction again.
void TaxData_T1New::WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param)
{
    const ENUMTYPE_PROVINCE mainProvince = getMainTaxProvince();

    if (m_bFactualResident)
        NETFILE_NUMERIC_VALUE_Func(17700, 5, param);
    NETFILE_DOLLAR_FIELD_Func(10100, fld_101, param);
    if (isPositiveAmount(fld_ws_5347.value))
        NETFILE_DOLLAR_FIELD_Func(53470, fld_ws_5347, param);
    NETFILE_DOLLAR_FIELD_Func(10105, fld_10105, param);
    NETFILE_DOLLAR_FIELD_Func(10120, fld_102, param);
    NETFILE_DOLLAR_FIELD_Func(10130, fld_103, param);
    NETFILE_DOLLAR_FIELD_Func(10400, fld_104, param);
    NETFILE_DOLLAR_FIELD_Func(9916, fld_ws_10400.fld_ws_9916, param);
    // 9917 tells the CRA that a senior has no OAS pension to report.
    if (isNonZeroAmount(fld_113.value))
        NETFILE_DOLLAR_FIELD_Func(11300, fld_113, param);
    else if (IsAgeNotUnder65())
        NETFILE_NUMERIC_VALUE_Func(9917, 1, param);
    NETFILE_DOLLAR_FIELD_Func(11400, fld_114, param);
    NETFILE_NUMERIC_VALUE_Func(55550, fld_ws_5555.value, param);
    NETFILE_NUMERIC_VALUE_Func(55400, fld_ws_5540.value, param);
    NETFILE_DOLLAR_FIELD_Func(55660, fld_ws_5566, param);
    NETFILE_DOLLAR_FIELD_Func(11410, fld_11410, param);
    NETFILE_DOLLAR_FIELD_Func(11500, fld_115, param);
    NETFILE_DOLLAR_FIELD_Func(9907, fld_ws_11500.fld_ws_9907, param);
    NETFILE_DOLLAR_FIELD_Func(11600, fld_PensionSplitInc, param);
    NETFILE_DOLLAR_FIELD_Func(11700, fld_UUCB, param);
    NETFILE_DOLLAR_FIELD_Func(11701, fld_185, param);
    NETFILE_DOLLAR_FIELD_Func(11900, fld_119, param);
    NETFILE_DOLLAR_FIELD_Func(11905, fld_11905, param);
    NETFILE_DOLLAR_FIELD_Func(12000, fld_12000, param);
    NETFILE_DOLLAR_FIELD_Func(12010, fld_12010, param);
    NETFILE_DOLLAR_FIELD_Func(12100, fld_121, param);
    NETFILE_DOLLAR_FIELD_Func(12200, fld_122, param);
    if (isNonZeroAmount(fld_122.value))
        NETFILE_NUMERIC_VALUE_Func(53300, fld_ws_12200.fld_5330.value != 0 ? 2 : 1, param);
    NETFILE_DOLLAR_FIELD_Func(12500, fld_125, param);
    NETFILE_DOLLAR_FIELD_Func(12799, fld_156, param);
    NETFILE_DOLLAR_FIELD_Func(12800, fld_128, param);
    NETFILE_DOLLAR_FIELD_Func(12900, fld_129, param);
    NETFILE_DOLLAR_FIELD_Func(9908, fld_ws_129.fld_ws_9908, param);
    NETFILE_DOLLAR_FIELD_Func(55080, fld_ws_129.fld_ws_5508, param);
    NETFILE_DOLLAR_FIELD_Func(55110, fld_ws_129.fld_ws_5511, param);
    NETFILE_DOLLAR_FIELD_Func(12905, fld_12905, param);
    NETFILE_DOLLAR_FIELD_Func(12906, fld_12906, param);
    NETFILE_DOLLAR_FIELD_Func(13000, fld_130, param);
    NETFILE_DOLLAR_FIELD_Func(13010, fld_13010, param);
    NETFILE_DOLLAR_FIELD_Func(14400, fld_144, param);
    NETFILE_DOLLAR_FIELD_Func(14500, fld_145, param);
    NETFILE_DOLLAR_FIELD_Func(14600, fld_146, param);
    NETFILE_DOLLAR_FIELD_Func(15000, fld_150, param);
    // 9922: a pension deduction without a pension adjustment.
    if (isPositiveAmount(fld_207.value) && isZeroAmount(fld_206.value))
        NETFILE_NUMERIC_VALUE_Func(9922, 1, param);
    else
        NETFILE_DOLLAR_FIELD_Func(20600, fld_206, param);
    NETFILE_DOLLAR_FIELD_Func(20700, fld_207, param);
    NETFILE_DOLLAR_FIELD_Func(20800, fld_208, param);
    NETFILE_DOLLAR_FIELD_Func(20805, fld_20805, param);
    NETFILE_DOLLAR_FIELD_Func(20810, fld_20810, param);
    NETFILE_DOLLAR_FIELD_Func(21000, fld_PensionSplitDeduction, param);
    NETFILE_DOLLAR_FIELD_Func(21200, fld_212, param);
    NETFILE_DOLLAR_FIELD_Func(21300, fld_213, param);
    NETFILE_DOLLAR_FIELD_Func(21400, fld_214, param);
    NETFILE_DOLLAR_FIELD_Func(21500, fld_215, param);
    NETFILE_DOLLAR_FIELD_Func(21700, fld_217, param);
    NETFILE_DOLLAR_FIELD_Func(21699, fld_ws_217.fld_228, param);
    NETFILE_DOLLAR_FIELD_Func(21900, fld_219, param);
    NETFILE_DOLLAR_FIELD_Func(22000, fld_220, param);
    NETFILE_DOLLAR_FIELD_Func(21999, fld_230, param);
    NETFILE_DOLLAR_FIELD_Func(22100, fld_221, param);
    NETFILE_DOLLARCENT_VALUE_Func(22200, fld_222.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(22215, fld_22215.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(22300, fld_223.value, param);
    NETFILE_DOLLAR_FIELD_Func(22400, fld_224, param);
    NETFILE_DOLLAR_FIELD_Func(22900, fld_229, param);
    NETFILE_DOLLAR_FIELD_Func(23100, fld_231, param);
    NETFILE_DOLLAR_FIELD_Func(23200, fld_232, param);
    NETFILE_DOLLAR_FIELD_Func(53590, fld_ws_23200.fld_ws_232_5359, param);
    NETFILE_DOLLAR_FIELD_Func(54790, fld_ws_23200.fld_ws_232_5479_total, param);
    NETFILE_DOLLAR_FIELD_Func(53370, fld_ws_23200.fld_ws_232_5337, param);
    NETFILE_DOLLAR_FIELD_Func(53510, fld_ws_23200.fld_ws_232_5351_total, param);
    NETFILE_DOLLAR_FIELD_Func(55360, fld_ws_23200.fld_ws232_RDSP_repayment, param);
    NETFILE_DOLLARCENT_VALUE_Func(23500, fld_235.value, param);
    NETFILE_DOLLAR_FIELD_Func(24400, fld_244, param);
    NETFILE_DOLLAR_FIELD_Func(24900, fld_249, param);
    NETFILE_DOLLAR_VALUE_Func(67910, m_dCode67910Amount, param);
    NETFILE_DOLLAR_FIELD_Func(25000, fld_250, param);
    NETFILE_DOLLAR_FIELD_Func(25100, fld_251, param);
    NETFILE_DOLLAR_FIELD_Func(53530, fld_ws_25100.fld_ws_5353, param);
    NETFILE_DOLLAR_FIELD_Func(67920, fld_ws_25100.fld_ws_6792, param);
    // 25200 is filed without the two losses that have codes of their own.
    const double otherNonCapitalLosses
        = fld_252.value - fld_ws_25200.fld_ws_5492.value - fld_ws_25200.fld_ws_5496.value;
    NETFILE_DOLLAR_VALUE_Func(
        25200, otherNonCapitalLosses > 0.0 ? otherNonCapitalLosses : 0.0, param);
    NETFILE_DOLLAR_FIELD_Func(54920, fld_ws_25200.fld_ws_5492, param);
    NETFILE_DOLLAR_FIELD_Func(54960, fld_ws_25200.fld_ws_5496, param);
    NETFILE_DOLLAR_FIELD_Func(25300, fld_253, param);
    NETFILE_DOLLAR_FIELD_Func(25400, fld_254, param);
    NETFILE_DOLLAR_FIELD_Func(25500, fld_255, param);
    NETFILE_DOLLAR_FIELD_Func(25600, fld_256, param);
    NETFILE_DOLLAR_FIELD_Func(26000, fld_260, param);

    WriteNetfileFromSch1(purpose, param);

    // Quebec residents pay CPP through Revenu Quebec and report Quebec tax withheld there.
    if (mainProvince != Province::QC)
        NETFILE_DOLLARCENT_VALUE_Func(42100, fld_421.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(42800, fld_428.value, param);
    if (mainProvince == Province::YT)
        NETFILE_DOLLARCENT_VALUE_Func(43200, fld_432.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(43500, fld_435.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(43700, fld_437.value, param);
    if (mainProvince != Province::QC) {
        NETFILE_DOLLARCENT_VALUE_Func(53490, fld_ws_43700.fld_ws_5349.value, param);
        NETFILE_DOLLAR_FIELD_Func(53500, fld_ws_43700.fld_ws_5350, param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(43800, fld_438.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(44000, fld_440.value, param);
    if (mainProvince == Province::YT)
        NETFILE_DOLLARCENT_VALUE_Func(44100, fld_441.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(44800, fld_448.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45000, fld_450.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45200, fld_452.value, param);
    if (CanClaimSpouse()) {
        NETFILE_DOLLAR_FIELD_Func(52300, fld_ws_spouseinc.fld_5230, param);
        NETFILE_DOLLAR_FIELD_Func(53680, fld_ws_spouseinc.fld_5368, param);
        NETFILE_DOLLAR_FIELD_Func(55370, fld_spouse_RDSP_income, param);
        NETFILE_DOLLAR_FIELD_Func(55380, fld_spouse_RDSP_repayment, param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(45300, fld_453.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45355, fld_45355.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45350, fld_45350.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45400, fld_454.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45600, fld_456.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(45700, fld_457.value, param);
    NETFILE_DOLLAR_FIELD_Func(46800, fld_468, param);
    NETFILE_DOLLARCENT_VALUE_Func(46900, fld_469.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(47555, fld_47555.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(47556, fld_47556.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(47557, fld_47557.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(47600, fld_476.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(47900, fld_479.value, param);
    // The same tolerance as the T1's own refund test, so barcode and printed return agree.
    if (isNegativeAmount(fld_483.value)) {
        NETFILE_DOLLARCENT_VALUE_Func(48400, -fld_483.value, param);
        if (mainProvince == Province::ON && isPositiveAmount(fld_465.value)) {
            NETFILE_DOLLARCENT_VALUE_Func(46500, fld_465.value, param);
            NETFILE_DOLLARCENT_VALUE_Func(46600, fld_466.value, param);
        }
    } else {
        NETFILE_DOLLARCENT_VALUE_Func(48500, fld_483.value, param);
    }
    NETFILE_DOLLAR_VALUE_Func(53440, m_dTreatyExemptIncome, param);
    NETFILE_DOLLAR_VALUE_Func(53450, m_dCode53450Amount, param);
    NETFILE_DOLLAR_VALUE_Func(53540, m_dCode53540Amount, param);
    NETFILE_DOLLAR_VALUE_Func(53650, m_dCode53650Amount, param);
    NETFILE_DOLLAR_VALUE_Func(55070, m_dCode55070Amount, param);
    if (m_bHasT1139) {
        NETFILE_DOLLAR_VALUE_Func(9900, m_dT1139Amount9900, param);
        NETFILE_DOLLAR_VALUE_Func(9901, m_dT1139Amount9901, param);
    }
    // 9918: the spouse had no net income, rounded half away from zero to whole dollars.
    if (m_bSpouseRelated) {
        const double spouseNet = fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        if (moneyUnits(spouseNet, 0) < 1)
            NETFILE_NUMERIC_VALUE_Func(9918, 1, param);
    }
    if (fld_m_bVolunteerProgram.IsChecked())
        NETFILE_NUMERIC_VALUE_Func(48700, 1, param);
    if (fld_m_bRefundTransfer.IsChecked())
        NETFILE_NUMERIC_VALUE_Func(48800, 1, param);
    NETFILE_NUMERIC_VALUE_Func(26600, fld_nForeignProperty.value != 0 ? 2 : 1, param);
    if (fld_bCPPElection.IsChecked())
        NETFILE_NUMERIC_VALUE_Func(9906, 1, param);
}

void TaxData_T1New::WriteNetfileFromSch1(unsigned char, NetfileGenObjParamStru &param)
{
    const ENUMTYPE_PROVINCE mainProvince = getMainTaxProvince();

    NETFILE_DOLLAR_FIELD_Func(30000, fld_300, param);
    NETFILE_DOLLAR_FIELD_Func(30100, fld_301, param);
    NETFILE_DOLLAR_FIELD_Func(30300, fld_303, param);
    NETFILE_DOLLAR_FIELD_Func(30400, fld_30400, param);
    NETFILE_DOLLAR_FIELD_Func(30425, fld_30425, param);
    NETFILE_DOLLAR_FIELD_Func(30450, fld_30450, param);
    NETFILE_NUMERIC_VALUE_Func(30499, fld_30499.value, param);
    NETFILE_DOLLAR_FIELD_Func(30500, fld_30500, param);
    // A QPP contributor's employment contributions are filed under the Quebec code.
    NETFILE_DOLLARCENT_VALUE_Func(m_bNotQPPContributor ? 30800 : 50310, fld_308.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(
        mainProvince != Province::QC ? 31000 : 50320, fld_310.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(31217, fld_317.value, param);
    // A resident of Quebec's PPIP premiums, of box 55 and of Schedule 10.
    NETFILE_DOLLARCENT_VALUE_Func(31205, fld_375.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(31210, fld_376.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(31215, fld_378.value, param);
    NETFILE_DOLLAR_FIELD_Func(31220, fld_31220, param);
    NETFILE_DOLLAR_FIELD_Func(31240, fld_31240, param);
    NETFILE_DOLLAR_FIELD_Func(31260, fld_CAN_emp_amt, param);
    NETFILE_DOLLAR_FIELD_Func(31270, fld_31270, param);
    NETFILE_DOLLAR_FIELD_Func(31285, fld_31285, param);
    NETFILE_DOLLAR_FIELD_Func(31300, fld_313, param);
    NETFILE_DOLLAR_FIELD_Func(31350, fld_31350, param);
    NETFILE_DOLLAR_FIELD_Func(31400, fld_314, param);
    NETFILE_DOLLAR_FIELD_Func(31600, fld_316, param);
    NETFILE_DOLLAR_FIELD_Func(31800, fld_318, param);
    NETFILE_DOLLAR_FIELD_Func(31900, fld_319, param);
    NETFILE_DOLLAR_FIELD_Func(32300, fld_323, param);
    NETFILE_DOLLAR_FIELD_Func(32400, fld_324, param);
    NETFILE_DOLLAR_FIELD_Func(32600, fld_326, param);
    NETFILE_DOLLAR_FIELD_Func(33099, fld_330, param);
    NETFILE_DOLLAR_FIELD_Func(33199, fld_331, param);
    NETFILE_DOLLAR_FIELD_Func(33200, fld_332, param);
    NETFILE_DOLLAR_FIELD_Func(33500, fld_335, param);
    NETFILE_DOLLAR_FIELD_Func(33800, fld_338, param);
    NETFILE_DOLLAR_FIELD_Func(34900, fld_349, param);
    // A non-resident's 35000 is the allowable amount Schedule B gives Part C, the credits the
    // return takes; for everyone else that is the total of lines 33800 and 34900.
    NETFILE_DOLLAR_FIELD_Func(35000, fld_350Maybe, param);
    NETFILE_DOLLARCENT_VALUE_Func(40424, fld_40424.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(40425, fld_40425.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(40427, fld_40427.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(40600, fld_406.value, param);
    NETFILE_DOLLAR_FIELD_Func(40900, fld_409, param);
    NETFILE_DOLLARCENT_VALUE_Func(41000, fld_410.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(41200, fld_412.value, param);
    NETFILE_DOLLAR_FIELD_Func(41300, fld_413, param);
    NETFILE_DOLLARCENT_VALUE_Func(41400, fld_414.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(41700, fld_417.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(41500, fld_41500.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(41800, fld_418.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68200, fld_6820.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(43100, fld_431.value, param);
    if (isPositiveAmount(fld_431.value))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(43300, fld_433, param);
    NETFILE_DOLLARCENT_VALUE_Func(43400, fld_434.value, param);
    if (isPositiveAmount(fld_434.value))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(43900, fld_439, param);
    // The federal logging credit exists only against British Columbia and Quebec logging tax,
    // each reported by the province of the logging.
    NETFILE_DOLLARCENT_VALUE_Func(53080, fld_ws_logging.fld_loggingtax.value, param);
    NETFILE_DOLLAR_FIELD_Func(53350, fld_ws_logging.fld_loggingincome, param);
    NETFILE_DOLLARCENT_VALUE_Func(53210, fld_ws_logging.fld_logging_qc_tax.value, param);
    NETFILE_DOLLAR_FIELD_Func(53670, fld_ws_logging.fld_logging_qc_income, param);
}

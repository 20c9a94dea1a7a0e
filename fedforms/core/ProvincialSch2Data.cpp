#include "ProvincialSch2Data.h"

#include "CProvincialTaxManager.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "ProvincialYear.h"

#include <QString>

#include <algorithm>

namespace {

// Line 58080 of the spouse's provincial form and the lines after it that Schedule 2 takes.
constexpr int spouseAgeCode = 5808;
constexpr int spousePensionCode = 5836;
constexpr int spouseDisabilityCode = 5844;
constexpr int spouseBasicCode = 5804;
constexpr int spouseTuitionCode = 5856;

double claimedBy(CProvincialTaxManager &spouse, int code)
{
    double amount = 0.0;
    return spouse.getProvAmountClaimed(code, amount) ? amount : 0.0;
}

void clamp(CFloatField &line, double high)
{
    line.value = std::clamp(line.value, 0.0, high);
}

} // namespace

ProvincialSch2Data::ProvincialSch2Data(
    ENUMTYPE_FORM formId, ENUMTYPE_PROVINCE province, const ProvincialYear &year)
    : CTaxData_Form(formId)
    , m_province(province)
    , m_year(year)
{ }

ProvincialSch2Data::~ProvincialSch2Data() = default;

ProvincialSch2Data::Transfers ProvincialSch2Data::transfers() const
{
    return {m_lines.age->value,
        m_lines.pension->value,
        m_lines.disability->value,
        m_lines.tuition ? m_lines.tuition->value : 0.0};
}

void ProvincialSch2Data::registerSpouseLines(
    CFloatField &taxableIncome, const char *taxableIncomeKey, const char *line24Key)
{
    registerField(fld_SpF26000, "fld_SpF26000");
    registerField(taxableIncome, taxableIncomeKey);
    registerField(fld_SpF58040, "fld_SpF58040");
    registerField(fld_SpLine24, line24Key);
    registerField(fld_SpF58560, "fld_SpF58560");
    registerField(fld_b4F59120, "fld_b4F59120");
    registerField(fld_59120, "fld_59120");
    registerField(fld_result, "fld_result");
}

int ProvincialSch2Data::Calculate01()
{
    if (!m_bCanClaimSch2) {
        clearUnclaimed();
        return 0;
    }
    // In a coupled return the age amount came from the spouse's own return.
    if (!isCoupledReturn())
        capTypedAgeAmount(*m_lines.age, typedAgeAmountStands(), m_dSpouseAgeAmount);
    capOwnLines();
    clamp(*m_lines.pension, m_year.pensionMaximum);
    // A spouse under 18 may transfer the supplement as well.
    clamp(*m_lines.disability,
        m_bSpouseAgeNotUnder18 ? m_year.disabilityAmount
                               : m_year.disabilityAmount + m_year.disabilitySupplement);
    if (m_lines.tuition) {
        constexpr double tuitionMaximum = 5000.0;
        clamp(*m_lines.tuition, tuitionMaximum);
    }
    transferAfterSpouseIncome();
    return 0;
}

void ProvincialSch2Data::clearUnclaimed()
{
    for (CFloatField *line : {m_lines.age, m_lines.pension, m_lines.disability, m_lines.tuition})
        if (line)
            line->value = 0.0;
    for (const OwnLine &own : m_lines.own)
        own.field->value = 0.0;
    for (CFloatField *line :
        {m_lines.total, m_lines.spouseTaxableIncome, &fld_b4F59120, &fld_result})
        line->value = 0.0;
}

void ProvincialSch2Data::capTypedAgeAmount(CFloatField &line, bool typed, double worked)
{
    if (!typed || line.value > worked)
        line = worked;
}

double ProvincialSch2Data::spouseDeductions() const
{
    return std::max(fld_SpF58040.value + fld_SpLine24.value + fld_SpF58560.value, 0.0);
}

void ProvincialSch2Data::transferAfterSpouseIncome()
{
    // Added in the order of the form's lines, the age amount and the province's own first.
    double total = m_lines.age->value;
    for (const OwnLine &own : m_lines.own)
        total += own.field->value;
    total += m_lines.pension->value;
    total += m_lines.disability->value;
    if (m_lines.tuition)
        total += m_lines.tuition->value;
    *m_lines.total = total;

    CFloatField &taxableIncome = *m_lines.spouseTaxableIncome;
    taxableIncome.value = std::max(taxableIncome.value, 0.0);
    fld_b4F59120 = spouseDeductions();
    fld_59120 = std::max(taxableIncome.value - fld_b4F59120.value, 0.0);
    fld_result = std::max(m_lines.total->value - fld_59120.value, 0.0);
}

void ProvincialSch2Data::takeSpouseAmounts(CProvincialTaxManager &spouse)
{
    *m_lines.age = claimedBy(spouse, spouseAgeCode);
    for (const OwnLine &own : m_lines.own)
        *own.field = claimedBy(spouse, own.spouseCode);
    *m_lines.pension = claimedBy(spouse, spousePensionCode);
    *m_lines.disability = claimedBy(spouse, spouseDisabilityCode);
}

void ProvincialSch2Data::takeSpouseDeductions(CProvincialTaxManager &spouse)
{
    fld_SpF58040 = claimedBy(spouse, spouseBasicCode);
    double line24 = 0.0;
    for (int code : m_lines.spouseDeductionCodes)
        line24 += claimedBy(spouse, code);
    fld_SpLine24 = line24;
    fld_SpF58560 = claimedBy(spouse, spouseTuitionCode);
}

void ProvincialSch2Data::Warning(std::list<CString> &messages)
{
    if (!isZeroAmount(fld_59120.value))
        return;
    messages.push_back(CString(
        QStringLiteral("Please confirm field 59120 of Provincial (%1) Schedule 2, Spouse Adjusted "
                       "Taxable Income, is zero.")
            .arg(QString::fromUtf8(Global_Provs_Info[m_province].name))));
}

void ProvincialSch2Data::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

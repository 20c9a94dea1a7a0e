#include "ProvincialSch11Data.h"

#include "MathUtils.h"
#include "NetfileWriters.h"

#include <algorithm>

ProvincialSch11Data::ProvincialSch11Data(
    ENUMTYPE_FORM formId, double partTimeRate, double fullTimeRate, const char *monthsMessage)
    : ProvincialSch11Form(formId)
    , m_dPartTimeRate(partTimeRate)
    , m_dFullTimeRate(fullTimeRate)
    , m_monthsMessage(monthsMessage)
{
    setCarryForwardLines(fld_1, fld_21, &fld_20);
}

ProvincialSch11Data::~ProvincialSch11Data() = default;

int ProvincialSch11Data::Calculate01()
{
    constexpr double monthsInYear = 12.0;
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_2.value = std::max(fld_2.value, 0.0);
    fld_ColB_Edu_Month.value = std::clamp(fld_ColB_Edu_Month.value, 0.0, monthsInYear);
    fld_ColC_Edu_Month.value = std::clamp(fld_ColC_Edu_Month.value, 0.0, monthsInYear);
    if (m_bFedBox32005) {
        // Every month counts at the full-time rate, so the total may pass twelve.
        fld_ColC_Edu_Month.value += fld_ColB_Edu_Month.value;
        fld_ColB_Edu_Month.value = 0.0;
        fld_3.value = 0.0;
    } else {
        fld_3 = fld_ColB_Edu_Month.value * m_dPartTimeRate;
    }
    fld_4 = fld_ColC_Edu_Month.value * m_dFullTimeRate;
    fld_5 = fld_2.value + fld_3.value + fld_4.value;
    writeNumberedLines(
        *this, tuitionClaim(fld_1.value, fld_5.value, fld_7.value, fld_8.value, fld_20.value));
    return 0;
}

void ProvincialSch11Data::warnUnmatchedTransfer(
    double federalTransfer, double provincialTransfer, std::list<CString> &messages)
{
    const bool federal = isNonZeroAmount(federalTransfer);
    const bool provincial = isNonZeroAmount(provincialTransfer);
    if (federal && !provincial)
        messages.push_back(CString("You claimed a transfer amount in field 32700 in federal "
                                   "Schedule 11, however you didn't claim the relating field "
                                   "59200 in provincial Schedule 11."));
    if (!federal && provincial)
        messages.push_back(CString("You claimed a transfer amount in field 59200 in provincial "
                                   "Schedule 11, however you didn't claim the relating field "
                                   "32700 in federal Schedule 11."));
}

int ProvincialSch11Data::Validate(unsigned char, std::list<CString> &messages)
{
    return validateMonths(
        fld_ColB_Edu_Month.value, fld_ColC_Edu_Month.value, m_monthsMessage, messages);
}

int ProvincialSch11Data::validateMonths(
    double partTimeMonths, double fullTimeMonths, const char *text, std::list<CString> &messages)
{
    constexpr double monthsInYear = 12.0;
    if (partTimeMonths + fullTimeMonths <= monthsInYear)
        return 0;
    messages.push_back(CString(text));
    return 1;
}

#include "CWSAgeAmtData.h"

#include <algorithm>

CWSAgeAmtData::CWSAgeAmtData(unsigned since)
    : CWSBaseData(since)
{ }

void CWSAgeAmtData::SetAgeParameter(double maxAmount,
    double threshold,
    double rate,
    double daysResident,
    double daysPeriod,
    bool eligible,
    double netIncome)
{
    fld_maxAmount = maxAmount;
    fld_threshold = threshold;
    fld_netIncome = netIncome;
    m_dRate = rate;
    m_dDaysResident = daysResident;
    m_dDaysPeriod = daysPeriod;
    m_bEligible = eligible;
}

int CWSAgeAmtData::Calculate()
{
    // A part-year resident's maximum and threshold both go by the days of residence, as the CRA
    // works its age amount example; a return that covers part of 2023 (a bankruptcy period)
    // claims that part's share of the amount, which the callers read as it stands.
    constexpr double fullYear = 365.0;
    const double resident = std::clamp(m_dDaysResident / fullYear, 0.0, 1.0);
    const double covered
        = std::clamp(std::min(m_dDaysResident, m_dDaysPeriod) / fullYear, 0.0, 1.0);
    fld_excess = std::max(0.0, fld_netIncome.value - fld_threshold.value * resident);
    fld_reduction = fld_excess.value * m_dRate;
    fld_amount
        = m_bEligible ? std::max(0.0, fld_maxAmount.value * resident - fld_reduction.value) : 0.0;
    fld_result = resident > 0.0 ? fld_amount.value * covered / resident : 0.0;
    return 0;
}

#include "CNSSupplementCalc.h"

#include <algorithm>
#include <cmath>

CNSSupplementCalc::CNSSupplementCalc(double maximum,
    double threshold,
    double rate,
    int daysInCanada,
    int daysInReturn,
    int daysInYear)
    : m_dMaximum(maximum)
    , m_dThreshold(threshold)
    , m_dRate(rate)
    , m_dDaysInCanada(daysInCanada)
    , m_dDaysInReturn(daysInReturn)
    , m_dDaysInYear(daysInYear)
{ }

double CNSSupplementCalc::calc(double income) const
{
    const double reduction = m_dRate * std::max(0.0, income - m_dThreshold);
    const double amount = std::max(0.0, m_dMaximum - reduction);
    const double days = std::min(std::trunc(m_dDaysInCanada), std::trunc(m_dDaysInReturn));
    return m_dDaysInYear != 0.0 ? days / m_dDaysInYear * amount : 0.0;
}

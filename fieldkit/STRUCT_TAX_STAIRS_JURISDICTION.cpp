#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

#include "MathUtils.h"

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxBelow)
{
    m_levels.push_back({threshold, rate, taxBelow});
}

int STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(
    double income, double &threshold, double &rate, double &taxBelow) const
{
    if (m_levels.empty()) {
        threshold = rate = taxBelow = 0.0;
        return -1;
    }
    std::size_t index = 0;
    while (index + 1 < m_levels.size() && income > m_levels[index + 1].threshold)
        ++index;
    threshold = m_levels[index].threshold;
    rate = m_levels[index].rate;
    taxBelow = m_levels[index].taxBelow;
    return int(index);
}

double STRUCT_TAX_STAIRS_JURISDICTION::taxOn(double income) const
{
    double threshold = 0.0;
    double rate = 0.0;
    double taxBelow = 0.0;
    if (CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, taxBelow) < 0)
        return 0.0;
    return taxBelow + (income > threshold ? (income - threshold) * rate : 0.0);
}

int STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double> &thresholds) const
{
    for (std::size_t i = 1; i < m_levels.size(); ++i)
        thresholds.push_back(m_levels[i].threshold);
    return 0;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(
    double spouseTaxableIncome, double &tax) const
{
    tax = taxOn(spouseTaxableIncome);
    double firstThreshold = -1.0;
    for (const Level &level : m_levels) {
        if (isPositiveAmount(level.threshold)) {
            firstThreshold = level.threshold;
            break;
        }
    }
    // Within the first bracket the income itself; an excess below 0.009 is no excess.
    if (firstThreshold < 0.0 || isNotPositiveAmount(spouseTaxableIncome - firstThreshold))
        return spouseTaxableIncome;
    const double firstRate = m_levels.front().rate;
    return firstRate > 0.0 ? tax / firstRate : spouseTaxableIncome;
}

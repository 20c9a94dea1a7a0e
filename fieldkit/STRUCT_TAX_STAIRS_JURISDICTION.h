#pragma once

#include <cstddef>
#include <list>
#include <vector>

// A jurisdiction's tax brackets, empty until its levels are added in rising order of threshold.
// An income belongs to the last level whose threshold it exceeds, so an income equal to a
// threshold is taxed in the lower bracket, as the rate charts of the tax forms put it.
struct STRUCT_TAX_STAIRS_JURISDICTION
{
    struct Level
    {
        double threshold;
        double rate;
        double taxBelow; // tax on an income equal to the threshold
    };

    void addLevel(double threshold, double rate, double taxBelow);
    // A manager refills its table whenever the dependants change.
    void clear() { m_levels.clear(); }
    int LevelCount() const { return int(m_levels.size()); }
    const Level &level(int index) const { return m_levels[std::size_t(index)]; }

    // The bracket of the income: its threshold, rate and the tax below the threshold. An income
    // at or below the first threshold gets the first level. Returns the level's index, or -1
    // (and zeros) when the table is empty.
    int CalcAlgoForSetFieldsToCalcTax(
        double income, double &threshold, double &rate, double &taxBelow) const;
    // The tax the table gives on the income; 0 at or below the first threshold.
    double taxOn(double income) const;
    // Appends the thresholds of every level after the first; the list is never cleared.
    int GetIncomeThresholds(std::list<double> &thresholds) const;
    // Schedule 2's spouse's taxable income: tax is set to the tax on the spouse's taxable income;
    // the result is that income when it does not exceed the first non-zero threshold, otherwise
    // the tax divided by the first level's rate.
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double &tax) const;

private:
    std::vector<Level> m_levels;
};

#pragma once

#include "PersonalAmt.h"

#include <vector>

// An ascending staircase of income thresholds; equal thresholds are separate steps.
class NumberStair
{
public:
    NumberStair() = default;

    // Inserts after every threshold that is not greater.
    void AddStepAmt(double amount);
    int GetMaxLevel() const { return int(m_steps.size()); }
    // The number of thresholds at or below the amount.
    int GetLevel(double amount) const;
    // Threshold n; n of 0 or less gives the first.
    double GetStepAmt(int n) const;
    // The transfer from the first person to the second (negative: from the second to the first)
    // that levels both on the staircase as far as their movable amounts allow.
    void Optimize(PersonalAmt first, PersonalAmt second, double &transfer) const;

private:
    std::vector<double> m_steps;
};

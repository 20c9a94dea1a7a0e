#pragma once

// Estimate of the yearly GST/HST credit. extraChildren counts the children beyond the first
// dependant (without a spouse) or every child (with a spouse). The amounts are those of the
// benefit year the return sets (FederalYear::benefitYear).
double CalculateGSTCredit(
    double ownIncome, bool withSpouse, double spouseIncome, bool withDependant, int extraChildren);

#pragma once

// Estimate of the yearly Canada child benefit with the child disability benefit. The benefit is
// federal, so the jurisdiction picks no table. The amounts are those of the benefit year the
// return sets (FederalYear::benefitYear).
double CalculateCCB2016(int jurisdiction,
    int childrenUnder6,
    int children6To17,
    int disabledChildren,
    double familyIncome);

#pragma once

// Estimate of the yearly Canada child benefit with the child disability benefit. The benefit is
// federal, so the jurisdiction picks no table. The amounts are those of an earlier benefit year,
// kept as an estimate.
double CalculateCCB2016(int jurisdiction,
    int childrenUnder6,
    int children6To17,
    int disabledChildren,
    double familyIncome);

#pragma once

// Estimate of the yearly Ontario child benefit for the tax result.
class OntarioChildBenefit
{
public:
    OntarioChildBenefit();
    virtual ~OntarioChildBenefit();

    double calc(int children, double adjustedFamilyIncome);
};

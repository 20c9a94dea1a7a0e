#pragma once

#include "MedicalExpenseCaps.h"
#include "ProvincialYear.h"

// The kinds of figures Ontario's forms read of a year; each year's row files fill them.

// ON-BEN, the sales tax credit: each person's amount, less a share of the family income above
// the threshold.
struct ONSalesTaxCredit
{
    double perPerson, singleThreshold, familyThreshold, reductionRate;
};

// ON-BEN, the energy and property tax credit: the energy part's maximum, the student's amount,
// the share of the rent counted as occupancy cost, the property part (a share of the occupancy
// cost up to a cap, plus a base) and its reduction above the thresholds.
struct ONEnergyPropertyCredit
{
    double energyMaximum, studentAmount, rentShare, occupancyShare;
    double propertyCap, seniorPropertyCap, propertyBase, seniorPropertyBase;
    double singleThreshold, seniorSingleThreshold, familyThreshold, seniorFamilyThreshold;
    double reductionRate;
};

// ON-BEN, the Northern Ontario energy credit: the credit less a share of the family income
// above the threshold, for a single person and for a family.
struct ONNorthernEnergyCredit
{
    double singleCredit, singleThreshold, familyCredit, familyThreshold, reductionRate;
};

// The Ontario child benefit: each child's monthly amount, less the phase-out factor (as the
// benefit tables write it, not 8/1200) on the family income above the threshold.
struct ONChildBenefit
{
    double perChildMonthly, threshold, phaseOut;
};

// ON428-A lines 1-41: the low-income credit's share of the employment income, its maximum and
// its reduction above the own and the family thresholds.
struct ONLowIncomeCredit
{
    double rate, maximum, ownThreshold, familyThreshold, reductionRate;
};

// ON479-A: the CARE credit's rate (in points) of the family income bands, from the highest band
// down; each band lowers the rate by 2 points at its start and after every further step.
struct ONChildCareCredit
{
    struct Band
    {
        double from, step;
        int rate;
    };
    double noCreditAbove;
    int lowIncomeRate;
    Band bands[3];
};

// ON479 line 63095: the seniors' care at home credit, a share of the medical expenses up to a
// maximum, less a share of the family net income above the threshold.
struct ONSeniorsCareCredit
{
    double expenseShare, maximum, threshold, reductionRate;
};

// ON479 line 63100: the seniors' public transit credit's rate and the most of the costs.
struct ONSeniorsTransitCredit
{
    double costMaximum, rate;
};

// ON428 Part C: the Ontario tax reduction's basic amount and the amount for each dependant.
struct ONTaxReduction
{
    double basicAmount, perDependant;
};

// The Ontario health premium: each band's taxable income range and rate, and the premium at
// its start.
struct ONHealthPremiumBand
{
    double from, to, rate, base;
};

// Everything Ontario's forms read of one year: the year row and the forms' own amounts.
struct ONYearFigures
{
    const ProvincialYear &row;
    double surtaxFirstThreshold;
    double surtaxFirstRate;
    double surtaxSecondThreshold;
    double surtaxSecondRate;
    ONSalesTaxCredit salesTaxCredit;
    ONEnergyPropertyCredit energyPropertyCredit;
    ONNorthernEnergyCredit northernEnergyCredit;
    ONChildBenefit childBenefit;
    ONLowIncomeCredit lowIncomeCredit;
    ONChildCareCredit childCareCredit;
    ONSeniorsCareCredit seniorsCareCredit;
    ONSeniorsTransitCredit seniorsTransitCredit;
    double flowThroughRate;
    double line63300PerPlacement;
    ONTaxReduction taxReduction;
    const ONHealthPremiumBand *healthPremiumBands;
    // Line 58689 worksheet's caps, indexed.
    MedicalExpenseCaps medicalExpenseCaps;
};

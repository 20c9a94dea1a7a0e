#pragma once

#include "ONYearFigures.h"

// Ontario's amounts for 2023.
extern const ProvincialYear ONYear2023;

// The Ontario surtax: 20 % of the tax above the first threshold and 36 % above the second.
constexpr double ONSurtaxFirstThreshold2023 = 5315.0;
constexpr double ONSurtaxFirstRate2023 = 0.2;
constexpr double ONSurtaxSecondThreshold2023 = 6802.0;
constexpr double ONSurtaxSecondRate2023 = 0.36;

// The credit and benefit forms' amounts for 2023.

// The benefits a 2023 return sets are paid from July 2024 to June 2025: the estimates below use
// that benefit year's amounts (the CRA's calculation sheets for the Ontario trillium benefit and
// the Ontario child benefit of that year).

constexpr ONSalesTaxCredit ONSalesTaxCredit2023 = {
    .perPerson = 360.0,
    .singleThreshold = 27729.0,
    .familyThreshold = 34661.0,
    .reductionRate = 0.04,
};

constexpr ONEnergyPropertyCredit ONEnergyPropertyCredit2023 = {
    .energyMaximum = 277.0,
    .studentAmount = 25.0,
    .rentShare = 0.2,
    .occupancyShare = 0.1,
    .propertyCap = 902.0,
    .seniorPropertyCap = 555.0,
    .propertyBase = 69.0,
    .seniorPropertyBase = 589.0,
    .singleThreshold = 27729.0,
    .seniorSingleThreshold = 34661.0,
    .familyThreshold = 34661.0,
    .seniorFamilyThreshold = 41594.0,
    .reductionRate = 0.02,
};

constexpr ONNorthernEnergyCredit ONNorthernEnergyCredit2023 = {
    .singleCredit = 180.0,
    .singleThreshold = 48526.0,
    .familyCredit = 277.0,
    .familyThreshold = 62391.0,
    .reductionRate = 0.01,
};

constexpr ONChildBenefit ONChildBenefit2023 = {
    .perChildMonthly = 140.0,
    .threshold = 25646.0,
    .phaseOut = 0.006666667,
};

constexpr ONLowIncomeCredit ONLowIncomeCredit2023 = {
    .rate = 0.0505,
    .maximum = 875.0,
    .ownThreshold = 32500.0,
    .familyThreshold = 65000.0,
    .reductionRate = 0.05,
};

constexpr ONChildCareCredit ONChildCareCredit2023 = {
    .noCreditAbove = 150000.0,
    .lowIncomeRate = 75,
    .bands = {{60000.0, 3600.0, 49}, {40000.0, 5000.0, 57}, {20000.0, 2500.0, 73}},
};

constexpr ONSeniorsCareCredit ONSeniorsCareCredit2023 = {
    .expenseShare = 0.25,
    .maximum = 1500.0,
    .threshold = 35000.0,
    .reductionRate = 0.05,
};

constexpr ONSeniorsTransitCredit ONSeniorsTransitCredit2023 = {
    .costMaximum = 3000.0,
    .rate = 0.15,
};

// ON479 line 63220: the focused flow-through share credit's rate.
constexpr double ONFlowThroughRate2023 = 0.05;
// ON479 line 63300: the most claimed for each placement on line 63260.
constexpr double ONLine63300PerPlacement2023 = 3000.0;

constexpr ONTaxReduction ONTaxReduction2023 = {
    .basicAmount = 274.0,
    .perDependant = 506.0,
};

constexpr ONHealthPremiumBand ONHealthPremiumBands2023[] = {
    {.from = 20000.0, .to = 25000.0, .rate = 0.06, .base = 0.0},
    {.from = 36000.0, .to = 38500.0, .rate = 0.06, .base = 300.0},
    {.from = 48000.0, .to = 48600.0, .rate = 0.25, .base = 450.0},
    {.from = 72000.0, .to = 72600.0, .rate = 0.25, .base = 600.0},
    {.from = 200000.0, .to = 200600.0, .rate = 0.25, .base = 750.0},
};

constexpr MedicalExpenseCaps ONMedicalExpenseCaps2023 = {
    .attendantCare = 16408.0,
    .attendantCareAtDeath = 32816.0,
    .vanAdaptation = 8204.0,
    .moving = 3282.0,
};

inline constexpr ONYearFigures ONYearFigures2023 = {
    .row = ONYear2023,
    .surtaxFirstThreshold = ONSurtaxFirstThreshold2023,
    .surtaxFirstRate = ONSurtaxFirstRate2023,
    .surtaxSecondThreshold = ONSurtaxSecondThreshold2023,
    .surtaxSecondRate = ONSurtaxSecondRate2023,
    .salesTaxCredit = ONSalesTaxCredit2023,
    .energyPropertyCredit = ONEnergyPropertyCredit2023,
    .northernEnergyCredit = ONNorthernEnergyCredit2023,
    .childBenefit = ONChildBenefit2023,
    .lowIncomeCredit = ONLowIncomeCredit2023,
    .childCareCredit = ONChildCareCredit2023,
    .seniorsCareCredit = ONSeniorsCareCredit2023,
    .seniorsTransitCredit = ONSeniorsTransitCredit2023,
    .flowThroughRate = ONFlowThroughRate2023,
    .line63300PerPlacement = ONLine63300PerPlacement2023,
    .taxReduction = ONTaxReduction2023,
    .healthPremiumBands = ONHealthPremiumBands2023,
    .medicalExpenseCaps = ONMedicalExpenseCaps2023,
};

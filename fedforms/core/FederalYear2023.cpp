#include "FederalYear2023.h"

constexpr FederalYear FederalYear2023 = {
    .brackets = {{{0.0, 0.15, 0.0},
        {53359.0, 0.205, 8003.85},
        {106717.0, 0.26, 18942.24},
        {165430.0, 0.29, 34207.62},
        {235675.0, 0.33, 54578.67}}},
    .basicPersonalAmount = 15000.0,
    .basicPersonalMinimum = 13520.0,
    .ageAmount = 8396.0,
    .ageThreshold = 42335.0,
    .infirmChildAmount = 2499.0,
    .transferredCaregiverCheckLimit = 54978.0,
    .caregiverAmount = 7999.0,
    .caregiverIncomeLimit = 26782.0,
    .caregiverIncomeFloor = 8020.0,
    .canadaEmploymentAmount = 1368.0,
    .adoptionMaximum = 18210.0,
    .disabilityAmount = 9428.0,
    .disabilitySupplement = 5500.0,
    .careThreshold = 3221.0,
    .medicalRate = 0.03,
    .medicalFloor = 2635.0,
    .homeAccessibilityLimit = 20000.0,
    .moneyPurchaseLimit = 31560.0,
    .smallBusinessSharesLifetimeLimit = 971190.0,
    .medicalSupplementMaximum = 1399.0,
    .medicalSupplementThreshold = 30964.0,
    .medicalSupplementEarnedIncome = 4083.0,
    // 35 times 3,506.67.
    .pensionSplitDefinedBenefitCeiling = 122733.0,
    .oasRecoveryThreshold = 86912.0,
    .minimumTaxExemption = 40000.0,
    .minimumTaxRate = 0.15,
    .cpp = {
        .maximumPensionableEarnings = 66600.0,
        .basicExemption = 3500.0,
        .employeeRate = 0.0595,
        .baseRate = 0.0495,
        .enhancedRate = 0.01,
        .selfEmployedRate = 0.119,
        .employeeMaximum = 3754.45,
        .baseMaximum = 3123.45,
        .enhancedMaximum = 631.0,
        .quebecBaseRate = 0.054,
        .quebecBaseMaximum = 3407.4,
    },
    // Schedule 6 page 2's figures of each household; these sets give the three households with
    // an eligible spouse or an eligible dependant the form's one family figure.
    .workersBenefit = {
        .households = {
            .single = {
                .workingIncomeBase = 3000,
                .phaseInRate = 0.27,
                .maximum = 1518,
                .threshold = 24975,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.27,
                .supplementThreshold = 35098,
            },
            .singleParent = {
                .workingIncomeBase = 3000,
                .phaseInRate = 0.27,
                .maximum = 2616,
                .threshold = 28494,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.27,
                .supplementThreshold = 45932,
            },
            .couple = {
                .workingIncomeBase = 3000,
                .phaseInRate = 0.27,
                .maximum = 2616,
                .threshold = 28494,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.27,
                .supplementThreshold = 45932,
            },
            .coupleWithDependant = {
                .workingIncomeBase = 3000,
                .phaseInRate = 0.27,
                .maximum = 2616,
                .threshold = 28494,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.27,
                .supplementThreshold = 45932,
            },
        },
        .supplementWorkingIncomeBase = 1150,
        .maxSupplement = 784,
        .supplementPhaseOut = 0.15,
        .supplementPhaseOutBothEligible = 0.075,
    },
    .workersBenefitAlberta = {
        .households = {
            .single = {
                .workingIncomeBase = 2760,
                .phaseInRate = 0.21,
                .maximum = 1627,
                .threshold = 24328,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 35175,
            },
            .singleParent = {
                .workingIncomeBase = 2760,
                .phaseInRate = 0.21,
                .maximum = 2436,
                .threshold = 30478,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 46718,
            },
            .couple = {
                .workingIncomeBase = 2760,
                .phaseInRate = 0.21,
                .maximum = 2436,
                .threshold = 30478,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 46718,
            },
            .coupleWithDependant = {
                .workingIncomeBase = 2760,
                .phaseInRate = 0.21,
                .maximum = 2436,
                .threshold = 30478,
                .phaseOut = 0.15,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 46718,
            },
        },
        .supplementWorkingIncomeBase = 910,
        .maxSupplement = 784,
        .supplementPhaseOut = 0.15,
        .supplementPhaseOutBothEligible = 0.075,
    },
    .workersBenefitNunavut = {
        .households = {
            .single = {
                .workingIncomeBase = 6000,
                .phaseInRate = 0.14,
                .maximum = 1508,
                .threshold = 24954,
                .phaseOut = 0.04,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 62654,
            },
            .singleParent = {
                .workingIncomeBase = 6000,
                .phaseInRate = 0.14,
                .maximum = 2264,
                .threshold = 34343,
                .phaseOut = 0.08,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 62643,
            },
            .couple = {
                .workingIncomeBase = 6000,
                .phaseInRate = 0.14,
                .maximum = 2264,
                .threshold = 34343,
                .phaseOut = 0.08,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 62643,
            },
            .coupleWithDependant = {
                .workingIncomeBase = 6000,
                .phaseInRate = 0.14,
                .maximum = 2264,
                .threshold = 34343,
                .phaseOut = 0.08,
                .supplementPhaseIn = 0.26,
                .supplementThreshold = 62643,
            },
        },
        .supplementWorkingIncomeBase = 4800,
        .maxSupplement = 871,
        .supplementPhaseOut = 0.12,
        .supplementPhaseOutBothEligible = 0.06,
    },
    // Quebec's four households each have their own figures, and the supplement of each starts
    // to fall where its basic amount ends. No form prints Quebec's adjusted net income bases:
    // they are the ends the CRA publishes for 2022 and 2024 ("Net income level where the
    // recipient is not eligible"), indexed to 2023, less five times the maximum.
    .workersBenefitQuebec = {
        .households = {
            .single = {
                .workingIncomeBase = 2400,
                .phaseInRate = 0.373,
                .maximum = 3521.87,
                .threshold = 13294.87, // 30,904.22 less 5 x 3,521.87
                .phaseOut = 0.20,
                .supplementPhaseIn = 0.40,
                .supplementThreshold = 30904.22, // the CRA's 2022 end, 29,072.64, indexed by 6.3 %
            },
            .singleParent = {
                .workingIncomeBase = 2400,
                .phaseInRate = 0.20,
                .maximum = 1888.40,
                .threshold = 13400.24, // 22,842.24 less 5 x 1,888.40
                .phaseOut = 0.20,
                .supplementPhaseIn = 0.40,
                .supplementThreshold = 22842.24, // the CRA's 2022 end, 21,488.47, indexed by 6.3 %
            },
            .couple = {
                .workingIncomeBase = 3600,
                .phaseInRate = 0.373,
                .maximum = 5497.27,
                .threshold = 20412.45, // 47,898.80 less 5 x 5,497.27
                .phaseOut = 0.20,
                .supplementPhaseIn = 0.20,
                .supplementThreshold = 47898.80, // the CRA's 2022 end, 45,060.02, indexed by 6.3 %
            },
            .coupleWithDependant = {
                .workingIncomeBase = 3600,
                .phaseInRate = 0.239,
                .maximum = 3522.38,
                .threshold = 20563.57, // 38,175.47 less 5 x 3,522.38
                .phaseOut = 0.20,
                .supplementPhaseIn = 0.20,
                .supplementThreshold = 38175.47, // the CRA's 2022 end, 35,912.95, indexed by 6.3 %
            },
        },
        .supplementWorkingIncomeBase = 1200,
        // 2022's 740.04 by Quebec's indexation of 6.44 % (2024's 827.72 less 5.08 %).
        .maxSupplement = 787.70,
        .supplementPhaseOut = 0.20,
        .supplementPhaseOutBothEligible = 0.10,
    },
    .workersBenefitSecondEarnerExemption = 15239.0,
    .ei = {
        .maximumInsurableEarnings = 61500.0,
        .rate = 0.0163,
        .maximum = 1002.45,
        .quebecRate = 0.0127,
        .quebecMaximum = 781.05,
    },
    .ppip = {
        .maximumInsurableEarnings = 91000.0,
        .employeeRate = 0.00494,
        .selfEmployedRate = 0.00878,
        .selfEmployedDeductibleShare = 0.43736,
        // 91,000 at 0.494 %.
        .employeeMaximum = 449.54,
    },
    // The CRA's GST/HST credit payments chart, its CCB calculation sheet and its child disability
    // benefit table for July 2024 to June 2025 (2023 base year).
    .benefitYear = {.julyOf = 2024, .juneOf = 2025},
    .gstCredit = {340, 179, 179, 11039, 0.02, 44324, 0.05},
    .childBenefit = {7787, 6570, 36502, 79087, {{0.07, 0.135, 0.19, 0.23}},
        {{0.032, 0.057, 0.08, 0.095}}, 3322, 79087, 0.032, 0.057},
    // Ontario's 20.53 % is 13.16 % with its 56 % surtax folded in, so ON428 leaves the
    // split-income tax out of its surtax base.
    .splitIncomeRates = {{
        {0.0, 0.0, 0.0, 0.0}, // none
        {0.15, 0.1, 0.0812, 0.0218}, // Alberta
        {0.205, 0.0506, 0.12, 0.0196}, // British Columbia
        {0.174, 0.108, 0.08, 0.007835}, // Manitoba
        {0.195, 0.094, 0.14, 0.0275}, // New Brunswick
        {0.218, 0.087, 0.063, 0.032}, // Newfoundland and Labrador
        {0.21, 0.0879, 0.0885, 0.0299}, // Nova Scotia
        {0.1405, 0.059, 0.115, 0.06}, // Northwest Territories
        {0.115, 0.04, 0.0551, 0.0261}, // Nunavut
        {0.2053, 0.0505, 0.1, 0.029863}, // Ontario
        {0.167, 0.098, 0.105, 0.013}, // Prince Edward Island
        {0.0, 0.0, 0.0, 0.0}, // Quebec
        {0.145, 0.105, 0.11, 0.02105}, // Saskatchewan
        {0.15, 0.064, 0.1202, 0.0067}, // Yukon
        {0.0, 0.0, 0.0, 0.0}, // non-resident
        {0.0, 0.0, 0.0, 0.0}, // section 216
        {0.0, 0.0, 0.0, 0.0}, // section 217
    }},
    // None, AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT.
    .excessEpspRates = {{0.47, 0.48, 0.535, 0.504, 0.525, 0.548, 0.54, 0.4705, 0.445, 0.5353,
        0.5137, 0.33, 0.475, 0.48}},
    // 33 % and the 48 % surtax on it, which the Act rounds to the nearest half point.
    .excessEpspNonResidentRate = 0.49,
    // GST 5 % alone, or with PST 6 % (SK), 7 % (BC, MB) or QST 9.975 %; HST 13 % (ON) or 15 %
    // (NB, NL, NS, PE). AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT.
    .vehicleSalesTaxRates = {{5.0, 12.0, 12.0, 15.0, 15.0, 15.0, 5.0, 5.0, 13.0, 15.0, 14.975, 11.0,
        5.0}},
    // The list price is the ceiling over 85 %.
    .passengerVehicle = {.ccaCeiling = 36000.0, .leaseLimitPer30Days = 950.0,
        .listPriceThreshold = 42353.0},
    // Zero-emission vehicles available for use before 2024 are written off in full.
    .zeroEmissionFirstYearPercent = 100.0,
    .zeroEmissionPassengerVehicleCeiling = 61000.0,
    // Available for use before 2024: half again the first year's CCA, with no half-year rule.
    .acceleratedInvestmentFactor = 0.5,
    .usDollarExchangeRate = 1.3497,
};

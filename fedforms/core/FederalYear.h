#pragma once

#include "EnumTypes.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

#include <array>

// The federal amounts of one tax year, as the T1, its schedules, the slips and the return model
// use them: each amount is written once, in the year's row, and read from there. Amounts set in
// law that do not change with the year (the pension amount's 2,000, the political contribution
// bands) stay with the rule that uses them.
struct FederalYear
{
    struct Bracket
    {
        double threshold = 0.0;
        double rate = 0.0;
        double taxBelow = 0.0;
    };
    static constexpr int BracketCount = 5;
    std::array<Bracket, BracketCount> brackets {};

    // -- Schedule 1, the non-refundable credits.
    // Line 30000: the basic personal amount, reduced towards the minimum across the fourth bracket.
    double basicPersonalAmount = 0.0;
    double basicPersonalMinimum = 0.0;
    // Line 30100: the amount and the net income above which it is reduced.
    double ageAmount = 0.0;
    double ageThreshold = 0.0;
    // Lines 30400, 30425 and 30500: the Canada caregiver amount for an infirm child or the
    // supplement of an infirm dependant.
    double infirmChildAmount = 0.0;
    // Schedule 2 line 35300 (the partner's line 30500) above which the return is questioned:
    // the amount for 22 children.
    double transferredCaregiverCheckLimit = 0.0;
    // Lines 30425 and 30450 (Schedule 5): the Canada caregiver amount, the dependant's net income
    // at which it is gone, and for line 30425 the net income it starts above.
    double caregiverAmount = 0.0;
    double caregiverIncomeLimit = 0.0;
    double caregiverIncomeFloor = 0.0;
    // Line 31260.
    double canadaEmploymentAmount = 0.0;
    // Line 31300: the most claimed for the adoption expenses of one child.
    double adoptionMaximum = 0.0;
    // Lines 31600 and 31800: the amount, the supplement for a person under 18 and the child and
    // attendant care above which the supplement is reduced.
    double disabilityAmount = 0.0;
    double disabilitySupplement = 0.0;
    double careThreshold = 0.0;
    // Line 33099: the share of net income and the floor that reduce the expenses.
    double medicalRate = 0.0;
    double medicalFloor = 0.0;
    // Schedule 12 (line 31285): the most claimed in a year for the renovations of one dwelling.
    double homeAccessibilityLimit = 0.0;

    // -- The money purchase limit of a registered pension plan (RC267, RC268, RC269); by law it
    // is also the next year's RRSP dollar limit.
    double moneyPurchaseLimit = 0.0;

    // -- Form T657: the lifetime capital gains exemption for qualified small business shares
    // (indexed; farm and fishing property keep the 1,000,000 set in law).
    double smallBusinessSharesLifetimeLimit = 0.0;

    // -- Line 45200, the refundable medical expense supplement: the most paid, the adjusted
    // family net income above which it is reduced and the earned income it needs.
    double medicalSupplementMaximum = 0.0;
    double medicalSupplementThreshold = 0.0;
    double medicalSupplementEarnedIncome = 0.0;

    // -- Form T1032 lines 5 and 13: 35 times the year's defined benefit limit.
    double pensionSplitDefinedBenefitCeiling = 0.0;

    // -- Line 42200: the net income above which the OAS pension is repaid.
    double oasRecoveryThreshold = 0.0;

    // -- Form T691: the basic exemption and the rate of the minimum tax.
    double minimumTaxExemption = 0.0;
    double minimumTaxRate = 0.0;

    // -- The Canada Pension Plan (Schedule 8, RC381, RC269, CPT20, the T4 slip).
    struct Cpp
    {
        double maximumPensionableEarnings = 0.0;
        // The second ceiling, from 2024: earnings between the maximum and it owe the second
        // enhanced contributions. 0 in a year that has none.
        double additionalMaximumPensionableEarnings = 0.0;
        double basicExemption = 0.0;
        // The employee's rate, split into the base and the first enhanced parts; a self-employed
        // person pays both the employee's and the employer's share.
        double employeeRate = 0.0;
        double baseRate = 0.0;
        double enhancedRate = 0.0;
        double selfEmployedRate = 0.0;
        double employeeMaximum = 0.0;
        double baseMaximum = 0.0;
        double enhancedMaximum = 0.0;
        // The Quebec plan's base part (its enhanced part is the Canada plan's).
        double quebecBaseRate = 0.0;
        double quebecBaseMaximum = 0.0;

        // The earnings contributions are paid on: the maximum less the exemption.
        constexpr double maximumContributoryEarnings() const
        {
            return maximumPensionableEarnings - basicExemption;
        }
        // A self-employed resident of Quebec pays both shares of the QPP, of which the base part
        // is the share of the base rate in the employee's.
        constexpr double quebecSelfEmployedRate() const
        {
            return 2.0 * (quebecBaseRate + enhancedRate);
        }
        constexpr double quebecBaseShare() const
        {
            return quebecBaseRate / (quebecBaseRate + enhancedRate);
        }
    } cpp {};

    // -- Schedule 6, the Canada workers benefit. Its figures are a household's: most sets give
    // the three households with an eligible spouse or an eligible dependant the same family
    // figures, where Quebec's tell a single parent and a couple with a dependant apart.
    struct WorkersBenefit
    {
        enum Household { Single, SingleParent, Couple, CoupleWithDependant };
        // Whom a claim is worked for, by the schedule's questions of an eligible spouse and an
        // eligible dependant.
        static constexpr Household householdOf(bool eligibleSpouse, bool eligibleDependant)
        {
            if (eligibleSpouse)
                return eligibleDependant ? CoupleWithDependant : Couple;
            return eligibleDependant ? SingleParent : Single;
        }

        // One household's figures, by the schedule's lines.
        struct Figures
        {
            double workingIncomeBase = 0.0; // line 17
            double phaseInRate = 0.0; // line 19
            double maximum = 0.0; // line 21
            double threshold = 0.0; // line 24
            double phaseOut = 0.0; // line 26
            double supplementPhaseIn = 0.0; // line 32
            double supplementThreshold = 0.0; // line 36
        };
        struct Households
        {
            Figures single;
            Figures singleParent;
            Figures couple;
            Figures coupleWithDependant;
        } households {};
        // The disability supplement's figures every household takes: the working income it
        // starts from (line 30), its maximum (line 34) and its reduction rate (line 38), halved
        // where the eligible spouse qualifies for the disability amount too.
        double supplementWorkingIncomeBase = 0.0;
        double maxSupplement = 0.0;
        double supplementPhaseOut = 0.0;
        double supplementPhaseOutBothEligible = 0.0;

        constexpr const Figures &of(Household household) const
        {
            switch (household) {
            case Single:
                break;
            case SingleParent:
                return households.singleParent;
            case Couple:
                return households.couple;
            case CoupleWithDependant:
                return households.coupleWithDependant;
            }
            return households.single;
        }
        // Whether the two households' claims are worked alike.
        constexpr bool alike(Household one, Household other) const
        {
            const Figures &a = of(one);
            const Figures &b = of(other);
            return a.workingIncomeBase == b.workingIncomeBase && a.phaseInRate == b.phaseInRate
                && a.maximum == b.maximum && a.threshold == b.threshold && a.phaseOut == b.phaseOut
                && a.supplementPhaseIn == b.supplementPhaseIn
                && a.supplementThreshold == b.supplementThreshold;
        }
        // The adjusted net income at which the basic amount, and the supplement of one disabled
        // person, are reduced to nothing.
        constexpr double basicEnd(Household household) const
        {
            return of(household).threshold + of(household).maximum / of(household).phaseOut;
        }
        constexpr double supplementEnd(Household household) const
        {
            return of(household).supplementThreshold + maxSupplement / supplementPhaseOut;
        }
    };
    // The set of most provinces, and Alberta's, Nunavut's and Quebec's own.
    WorkersBenefit workersBenefit {};
    WorkersBenefit workersBenefitAlberta {};
    WorkersBenefit workersBenefitNunavut {};
    WorkersBenefit workersBenefitQuebec {};
    // The set a jurisdiction's return takes. Schedule 6 and the tests of whether it may give
    // anything both ask this.
    constexpr const WorkersBenefit &workersBenefitOf(ENUMTYPE_PROVINCE province) const
    {
        switch (province) {
        case Province::AB:
            return workersBenefitAlberta;
        case Province::NU:
            return workersBenefitNunavut;
        case Province::QC:
            return workersBenefitQuebec;
        default:
            return workersBenefit;
        }
    }
    // The most of a spouse's working income left out of the adjusted family net income.
    double workersBenefitSecondEarnerExemption = 0.0;

    // -- Employment insurance (Schedule 13, T2204, the T4 slip): outside and inside Quebec.
    struct Ei
    {
        double maximumInsurableEarnings = 0.0;
        double rate = 0.0;
        double maximum = 0.0;
        double quebecRate = 0.0;
        double quebecMaximum = 0.0;

        // Line 42200: the net income above which regular benefits are repaid, 1.25 times the
        // maximum insurable earnings.
        constexpr double benefitRepaymentThreshold() const
        {
            return 1.25 * maximumInsurableEarnings;
        }
    } ei {};

    // -- The Quebec parental insurance plan (Schedule 10): the most insurable earnings of a year,
    // the employee's and a self-employed person's rates, and the share of a self-employed
    // person's premiums deducted on line 22300 (the rest is credited on line 31215).
    struct Ppip
    {
        double maximumInsurableEarnings = 0.0;
        double employeeRate = 0.0;
        double selfEmployedRate = 0.0;
        double selfEmployedDeductibleShare = 0.0;
        // Line 37500: the most an employee pays, the maximum insurable earnings at the employee's
        // rate.
        double employeeMaximum = 0.0;
    } ppip {};

    // -- The benefit estimates of the tax summary. A return sets the payments of the benefit year
    // that starts in July of the following year: the amounts below are that benefit year's.
    struct BenefitYear
    {
        int julyOf = 0;
        int juneOf = 0;
    } benefitYear {};
    // The GST/HST credit: the amount of an adult (twice for a couple or a single parent) and of
    // each further child, the supplement of a single person, paid in full to a single parent and
    // phased in at its rate above its floor to one without children, and the reduction of the
    // total above the family net income threshold.
    struct GstCredit
    {
        double adult, child, singleSupplement, supplementFloor, supplementRate;
        double reductionThreshold, reductionRate;
    } gstCredit {};
    // The Canada child benefit: the maxima by age, reduced above the first threshold at the
    // first rate and above the second at the second, by the number of children (1, 2, 3, 4 or
    // more); the disability benefit of each child, reduced at its rate for one child or more.
    struct ChildBenefit
    {
        double maximumUnder6, maximum6To17, firstThreshold, secondThreshold;
        std::array<double, 4> firstRates, secondRates;
        double disabilityMaximum, disabilityThreshold, disabilityRateOne, disabilityRateMore;
    } childBenefit {};

    // -- Form T1206, the tax on split income: the provincial rates by jurisdiction code (none,
    // the provinces and territories in code order, then the non-resident and section 216 and 217
    // returns), 0 where the jurisdiction has no provincial split-income tax.
    struct SplitIncomeRates
    {
        double top;
        double lowest;
        double eligibleDividend;
        double otherDividend;
    };
    std::array<SplitIncomeRates, 17> splitIncomeRates {};

    // -- Form RC359, the tax on excess employees profit sharing plan amounts: the federal and
    // provincial top rates together by jurisdiction code up to Yukon (Quebec's is the federal
    // alone), and the federal top rate with the non-resident surtax.
    std::array<double, 14> excessEpspRates {};
    double excessEpspNonResidentRate = 0.0;

    // -- Chart C of the business, farming and fishing statements (T2125, T2042, T2121): the GST
    // and PST, or HST, on a passenger vehicle in percent, by province and territory in code order
    // (AB to YT).
    std::array<double, Province::Last - Province::First + 1> vehicleSalesTaxRates {};
    // Chart C and Area B: the passenger vehicle's prescribed limits before sales tax, the cost
    // of class 10.1, the lease charges per 30 days and the list price a lease is compared with.
    struct PassengerVehicle
    {
        double ccaCeiling = 0.0;
        double leaseLimitPer30Days = 0.0;
        double listPriceThreshold = 0.0;
    } passengerVehicle {};

    // -- Area A of the income statements' CCA schedules: the first-year allowance, in percent of
    // its net addition, of a zero-emission vehicle (classes 54 to 56) that became available for
    // use in the year; column 14's relevant factor raises the class's rate to it.
    double zeroEmissionFirstYearPercent = 0.0;
    // Class 54: the capital cost of each zero-emission passenger vehicle acquired in the year
    // counts up to this amount before the GST/HST and PST.
    double zeroEmissionPassengerVehicleCeiling = 0.0;
    // The T777's column 8 on classes 8 and 10: the relevant factor on the net additions of
    // accelerated investment incentive property that became available for use in the year.
    double acceleratedInvestmentFactor = 0.0;

    // -- The slips kept in US dollars (T3, T5, NR4): the Bank of Canada's annual average exchange
    // rate, Canadian dollars per US dollar, that a slip whose rate was left out takes.
    double usDollarExchangeRate = 0.0;

    // The rate of the non-refundable credits is the lowest bracket's.
    constexpr double creditRate() const { return brackets[0].rate; }
    constexpr double topRate() const { return brackets[BracketCount - 1].rate; }
    constexpr double firstThreshold() const { return brackets[1].threshold; }
    constexpr double topThreshold() const { return brackets[BracketCount - 1].threshold; }

    // Fills a bracket table from the lowest threshold up.
    void fillStairs(STRUCT_TAX_STAIRS_JURISDICTION &stairs) const
    {
        stairs.clear();
        for (const Bracket &bracket : brackets)
            stairs.addLevel(bracket.threshold, bracket.rate, bracket.taxBelow);
    }

    // The column of the tax chart an income falls in: an income equal to a threshold belongs to
    // the lower column.
    constexpr int bracketColumn(double income) const
    {
        int column = 0;
        while (column + 1 < BracketCount && income > brackets[column + 1].threshold)
            ++column;
        return column;
    }

    // Line 30000 for a net income: the full amount up to the fourth threshold, falling evenly to
    // the minimum at the top one.
    constexpr double basicPersonalAmountFor(double netIncome) const
    {
        const double start = brackets[BracketCount - 2].threshold;
        const double band = topThreshold() - start;
        const double reduction = basicPersonalAmount - basicPersonalMinimum;
        if (netIncome < start)
            return basicPersonalAmount;
        const double left = reduction - (netIncome - start) / band * reduction;
        return basicPersonalMinimum + (left > 0.0 ? left : 0.0);
    }
};

// The row of the tax year this program prepares; a new year's program points it at its own row.
extern const FederalYear &CurrentFederalYear;

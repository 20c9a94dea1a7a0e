#pragma once

// Schedule 10: the Quebec parental insurance premiums that a resident of Quebec on December 31
// owes on the income no employer withheld them from, on self-employment and on employment
// outside Quebec, as the lines of the T1 take them.
class PpipPremiumsPayable
{
public:
    struct Earnings
    {
        // Net self-employment income, lines 13500 to 14300.
        double selfEmployment = 0.0;
        // Employment income of every T4, in Quebec and outside it.
        double employment = 0.0;
        // The part of it earned outside Quebec, from which no premium was withheld.
        double employmentOutsideQuebec = 0.0;
        // The PPIP insurable earnings of the employment in Quebec: box 56 of the slips that give
        // it, box 14 of the others.
        double insuredInQuebec = 0.0;
    };
    struct Lines
    {
        // Line 22300: the deductible share of the premiums on self-employment.
        double deductionOnSelfEmployment = 0.0;
        // Line 31210: the premiums on employment outside Quebec.
        double creditOnEmployment = 0.0;
        // Line 31215: the rest of the premiums on self-employment.
        double creditOnSelfEmployment = 0.0;
    };

    // Below this much of working income no premium is owed; set in law, not indexed.
    static constexpr double minimumEarnings = 2000.0;

    static Lines of(const Earnings &earnings);
};

#pragma once

// The CRA's words for the tax boxes of the slips whose backs send them to line 43700, from that
// line's 2023 page: the income tax deducted, and the Quebec tax of a person resident elsewhere.
struct TaxDeductedWords
{
    static constexpr const char *incomeTaxDeducted
        = "Line 43700 \u2013 Total income tax deducted [...] Claim the total of the amounts shown "
          "in "
          "the income tax deducted box of all of your Canadian information slips.";
    static constexpr const char *quebecTaxWithheld
        = "If you had Quebec provincial income tax withheld from your income, include those "
          "amounts on line 43700 of your return.";
};

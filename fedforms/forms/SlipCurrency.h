#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "MathUtils.h"

// The exchange rate of a slip kept in a foreign currency, made sane before the slip's amounts
// are converted. A Canadian or unnamed currency is always at par; a US rate left at 0 or at the
// par value of 1 means "not entered" and takes the 2023 annual average.
inline void normaliseSlipCurrencyRate(const CStringField &currency, CFloatField &rate)
{
    if (currency.IsEmptyIfRemoveBlank() || currency.value.CompareNoCase("CAD") == 0) {
        rate = 1.0;
        return;
    }
    if (currency.value.CompareNoCase("USD") == 0) {
        if ((isNotPositiveAmount(rate - 1.0) && isNotNegativeAmount(rate - 1.0)) || rate.IsZero())
            rate = 1.3497;
        return;
    }
    if (rate.IsZero())
        rate = 1.0;
}

// The exchange rate of a currency slip carried into the new year. The roll-over resets the
// rate; a US slip takes this year's average, a Canadian or unnamed one par, and any other
// currency keeps the rate it had, since neither the US rate nor par would be right for it.
inline void carrySlipCurrencyRateIntoNewYear(
    const CStringField &currency, CFloatField &rate, double rateBefore)
{
    if (currency.IsEmptyIfRemoveBlank() || currency.GetTrimedString().CompareNoCase("CAD") == 0)
        rate = 1.0;
    else if (currency.GetTrimedString().CompareNoCase("USD") == 0)
        rate = 1.3497;
    else
        rate = rateBefore;
}

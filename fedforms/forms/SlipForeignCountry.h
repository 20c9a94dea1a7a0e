#pragma once

#include "DerivedText.h"

#include <cstddef>

// What the calculation asks of a slip with foreign amounts, kept from one calculation to the next:
// its country's key (TaxData_T2209_2036::countryKeyOf) and its name in a T2209's list ("T5 -
// <payer>"), each worked again only when its box changes, and the place among the slips'
// countries where the calculation before found that key.
struct SlipForeignCountry
{
    DerivedText key;
    DerivedText name;
    std::size_t place = 0;
};

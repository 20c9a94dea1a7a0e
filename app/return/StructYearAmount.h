#pragma once

#include <string>

// A downloaded amount of one year, both kept as received.
struct StructYearAmount
{
    std::string year;
    std::string amount;
};

#pragma once

#include <functional>

// Coarse-to-fine search of one amount over a half-open range: steps of 100, then 10, 1 and 0.1
// around the best amount so far. Each evaluation returns the measure to minimise.
class SplitSearch
{
public:
    // best comes in as the starting amount with its measure; a candidate replaces it only when
    // its measure is lower by at least 0.009. Returns the best measure.
    static double run(double low,
        double high,
        double &best,
        double bestMeasure,
        const std::function<double(double)> &evaluate);
};

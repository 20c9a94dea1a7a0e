#include "SplitSearch.h"

#include "MathUtils.h"

#include <algorithm>

double SplitSearch::run(double low,
    double high,
    double &best,
    double bestMeasure,
    const std::function<double(double)> &evaluate)
{
    const double lowest = low;
    const double highest = high;
    double step = 100.0;
    while (step > 0.01) {
        // Candidates are counted rather than summed, so that 0.1 steps do not drift.
        for (int i = 0;; ++i) {
            const double x = low + i * step;
            if (x >= high)
                break;
            const double measure = evaluate(x);
            if (amountExceeds(bestMeasure, measure)) {
                bestMeasure = measure;
                best = x;
            }
        }
        low = std::max(lowest, best - step);
        high = std::min(highest, best + step);
        step /= 10.0;
    }
    return bestMeasure;
}

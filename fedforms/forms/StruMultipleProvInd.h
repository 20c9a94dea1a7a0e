#pragma once

// One flag per T2203 jurisdiction column, in the order of its business-income accumulators:
// NL PE NS NB QC ON MB SK AB BC NT YT NU, then Other (outside Canada).
struct StruMultipleProvInd
{
    static constexpr int Count = 14;

    StruMultipleProvInd()
    {
        for (bool &flag : flags)
            flag = false;
    }

    bool flags[Count];
};

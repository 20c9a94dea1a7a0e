#pragma once

// The additional tax on income earned in no province or territory (s. 120(1)): 48 % of the basic
// federal tax on that income, set in law and the same every year. The T1, T2203, T1159 and T691
// all work it at this rate.
struct NonResidentSurtax
{
    static constexpr double rate = 0.48;
};

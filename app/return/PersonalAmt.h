#pragma once

// One person's footing for the coupled split: where the person stands (taxable income) and
// what the person may hand to the other.
struct PersonalAmt
{
    double position = 0.0;
    double movable = 0.0;
};

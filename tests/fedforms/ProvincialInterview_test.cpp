#include "CFloatField.h"
#include "ProvincialInterview.h"

#include <gtest/gtest.h>

namespace {

TEST(ProvincialInterview, amounts_below_zero_become_zero_and_the_rest_are_kept)
{
    CFloatField negative {FieldOptions().defaultValue(-250.0)},
        tiny {FieldOptions().defaultValue(-0.004)}, positive {FieldOptions().defaultValue(1234.56)},
        zero {};
    clampInterviewAmounts({&negative, &tiny, &positive, &zero});
    EXPECT_EQ(negative.value, 0.0);
    EXPECT_EQ(tiny.value, 0.0);
    EXPECT_EQ(positive.value, 1234.56);
    EXPECT_EQ(zero.value, 0.0);
}

} // namespace

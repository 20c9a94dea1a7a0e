#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the wrong form lookups made while ask runs reported (each would fail the test), kept from
// the test: for a test that asks the one form of a kind of several on purpose.
template <class Ask>
std::vector<std::string> wrongFormLookupsWhile(Ask ask)
{
    ::testing::TestPartResultArray reported;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        ask();
    }
    std::vector<std::string> texts;
    for (int i = 0; i < reported.size(); ++i)
        texts.push_back(reported.GetTestPartResult(i).message());
    return texts;
}

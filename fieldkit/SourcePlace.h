#pragma once

// The file and line of the code that called, taken where a function's defaulted argument is
// filled in: a lookup that was asked the wrong question names the caller, not itself.
struct SourcePlace
{
    constexpr SourcePlace(
        const char *calledFrom = __builtin_FILE(), int calledAt = __builtin_LINE())
        : file(calledFrom)
        , line(calledAt)
    { }

    const char *file;
    int line;
};

#pragma once

#include "TypableKeys.h"

#include <string_view>

// The fields each printed form's or slip's pages let the person type into, by the layout's name
// of the form or slip ("form:T1", "slip:T4AP"): a table the build writes from the printed layout
// (tools/pagegen/typablekeys.py), its keys held for the program's life. A form's pages of every
// jurisdiction count together, each key once, in the order the pages list them.
class TypableKeysTable
{
public:
    // Empty for a name the layout orders no pages for.
    static TypableKeys of(std::string_view layoutName);
};

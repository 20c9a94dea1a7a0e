#pragma once

#include "EnumTypes.h"

// The twelve provinces and territories that have a library of their own.
inline constexpr ENUMTYPE_PROVINCE kProvincialLibraries[] = {Province::AB,
    Province::BC,
    Province::MB,
    Province::NB,
    Province::NL,
    Province::NS,
    Province::NT,
    Province::NU,
    Province::ON,
    Province::PE,
    Province::SK,
    Province::YT};

// The highest form id any provincial library hands out is well below this.
inline constexpr int kLastProvincialFormId = 400;

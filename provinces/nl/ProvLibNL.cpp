#include "ProvLibNL.h"

ProvLibNL::ProvLibNL() = default;

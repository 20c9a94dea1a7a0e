#include "ProvLibAB.h"

ProvLibAB::ProvLibAB() = default;

#include "ProvLibNT.h"

ProvLibNT::ProvLibNT() = default;

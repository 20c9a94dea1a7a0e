#include "ProvLibNS.h"

ProvLibNS::ProvLibNS() = default;

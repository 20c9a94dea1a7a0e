#include "ProvLibNB.h"

ProvLibNB::ProvLibNB() = default;

#include "ProvLibYT.h"

ProvLibYT::ProvLibYT() = default;

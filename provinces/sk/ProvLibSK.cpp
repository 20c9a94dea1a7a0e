#include "ProvLibSK.h"

ProvLibSK::ProvLibSK() = default;

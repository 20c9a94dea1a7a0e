#include "ProvLibNU.h"

ProvLibNU::ProvLibNU() = default;
